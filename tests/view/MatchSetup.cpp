// Drives the rules through deals and placements the way the view's mouse handlers would, and
// shows the position as the engine does.
#include "MatchSetup.h"

#include "CEngine.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

Outcome OutcomeOf(const CGame& game) {
    int total0 = 0;
    int total1 = 0;
    game.Scores()->GetTotals(total0, total1);
    if (total0 == total1) {
        return Outcome::Tie;
    }
    return total0 > total1 ? Outcome::Side0Wins : Outcome::Side1Wins;
}

} // namespace

void StartMatch(CGame& game, int level, int rounds) {
    // Every round is dealt the test seeds, so the match's own seed plays no part.
    game.NewMatch(level, rounds, 0);
    StartNextRound(game);
}

void StartNextRound(CGame& game) {
    game.NextRound();
    // The seeds go in after NextRound and before StartRound, so the round that starts is dealt
    // from them.
    game.GiveSeeds(kTestSeeds);
    game.StartRound();
}

bool PlaceChoice(CGame& game, unsigned choice) {
    const std::vector<Move> moves = game.LegalMoves();
    // Leaving here on an empty list also keeps the modulo below from dividing by zero; with 5
    // moves, choice 7 wraps to index 2.
    if (moves.empty()) {
        return false;
    }
    return game.PlaceOn(moves[choice % moves.size()]);
}

bool PlaceFirstLegal(CGame& game) {
    return PlaceChoice(game, 0);
}

void PlayOutRound(CGame& game) {
    while (!game.IsBoardFull()) {
        // A failed placement returns from this function, so a board that can't be filled doesn't
        // loop forever.
        ASSERT_TRUE(PlaceFirstLegal(game));
    }
}

void PlayOutMatch(CGame& game) {
    // Finishes the round already in play, so the caller must have started one; the loop then deals
    // each later round itself.
    PlayOutRound(game);
    while (!game.IsMatchOver()) {
        StartNextRound(game);
        PlayOutRound(game);
    }
}

void PlayMatchEndingIn(CGame& game, int level, Outcome outcome) {
    // Each seed replays the match from a fresh start, and the first that fits leaves its finished
    // position in game.
    for (unsigned seed = 0; seed < 10000; ++seed) {
        std::mt19937 choices(seed);
        StartMatch(game, level, 1);
        while (!game.IsBoardFull()) {
            ASSERT_TRUE(PlaceChoice(game, choices()));
        }
        if (OutcomeOf(game) == outcome) {
            return;
        }
    }
    FAIL() << "no sequence of choices ended in the asked outcome";
}

std::string EnginePosition(CGame& game) {
    CEngine engine(game, [] { return 0u; });
    std::string position;
    for (const char* line : {"show", "bounds"}) {
        CommandLine command;
        SplitLine(line, command);
        // Both replies go into one string, each closed by a newline, so a single comparison covers
        // them.
        position += engine.Execute(command) + "\n";
    }
    return position;
}
