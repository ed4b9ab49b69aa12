// The engine's protocol: one command a line, one response each, over a CGame.
#pragma once

#include "CGame.h"
#include "CommandFailure.h"
#include "CommandLine.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class CEngine {
public:
    // An engine with a match of its own, whose deals follow the clock.
    CEngine();
    // An engine that plays on game; each new_match without seeds deals from matchSeed.
    CEngine(CGame& game, std::function<unsigned()> matchSeed);
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    // The response to one command, without its closing empty line.
    std::string Execute(const CommandLine& command);
    // The same response, with a failure as its values. A failed command changes nothing.
    using Response = std::variant<std::string, CommandFailure>;
    Response Run(const CommandLine& command);
    bool QuitRequested() const { return m_quit; }
    const CGame& Game() const { return m_game; }

private:
    Response NewMatch(const CommandLine& command);
    Response Reset(const CommandLine& command);
    Response NextRound(const CommandLine& command);
    Response Place(const CommandLine& command);
    Response Drop(const CommandLine& command);
    Response Undo(const CommandLine& command);
    Response Computer(const CommandLine& command);
    Response Show(const CommandLine& command);
    Response Bounds(const CommandLine& command);
    Response Quit(const CommandLine& command);
    // reset deals the round in play again, next_round the next round once the board is full;
    // both from the seeds given, when there are any.
    Response Redeal(const CommandLine& command, bool nextRound);
    // Deals the round in play, from the given seeds when there are any.
    void Deal(bool given, const std::array<int, kSeedCount>& seeds);
    // The failure when no round is in play.
    std::optional<CommandFailure> NoRoundInPlay(const CommandLine& command) const;

    std::unique_ptr<CGame> m_ownGame;
    CGame& m_game;
    std::function<unsigned()> m_matchSeed;
    bool m_quit = false;
};
