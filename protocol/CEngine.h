// The engine's protocol: one command a line, one response each, over a CGame.
#pragma once

#include "CGame.h"
#include "CommandLine.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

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
    bool QuitRequested() const { return m_quit; }
    const CGame& Game() const { return m_game; }

private:
    std::string NewMatch(const CommandLine& command);
    std::string Reset(const CommandLine& command);
    std::string NextRound(const CommandLine& command);
    std::string Place(const CommandLine& command);
    std::string Drop(const CommandLine& command);
    std::string Undo(const CommandLine& command);
    std::string Computer(const CommandLine& command);
    std::string Show(const CommandLine& command);
    std::string Bounds(const CommandLine& command);
    std::string Quit(const CommandLine& command);
    // reset deals the round in play again, next_round the next round once the board is full;
    // both from the seeds given, when there are any.
    std::string Redeal(const CommandLine& command, bool nextRound);
    // Deals the round in play, from the given seeds when there are any.
    void Deal(bool given, const std::array<int, kSeedCount>& seeds);
    // False, with the failure in message, unless a round is in play.
    bool RoundInPlay(const std::string& name, std::string& message) const;

    std::unique_ptr<CGame> m_ownGame;
    CGame& m_game;
    std::function<unsigned()> m_matchSeed;
    bool m_quit = false;
};
