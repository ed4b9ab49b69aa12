// Helpers for rules tests: dealing given seeds and placing numbers square by square.
#include "RulesFixture.h"

#include "Tray.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

// Gives the rules tests their deals, random play and text view of a game. One seed per process
// feeds the generators, and the two StartMatch forms lead to the same sequence of new match, next
// round and deal. Snapshot turns a position into text that tests compare before and after a move.
// The tray is global, so the helpers that read it describe the game played last.
unsigned RunSeed() {
    static const unsigned seed = [] {
        const char* text = std::getenv("KAZURO_SOAK_SEED");
        // An unset or empty variable falls back to the random device; text that does not begin
        // with a number gives 0.
        const unsigned chosen = text && *text
                                    ? static_cast<unsigned>(std::strtoul(text, nullptr, 10))
                                    : std::random_device{}();
        std::cout << "run seed " << chosen << " (replay with KAZURO_SOAK_SEED=" << chosen << ")\n";
        return chosen;
    }();
    return seed;
}

// Each call starts the same sequence again, so two generators made in one run yield equal values.
std::mt19937 RunRandom() {
    return std::mt19937(RunSeed());
}

void StartMatch(CGame& game, int level, int rounds, const Seeds& seeds) {
    game.GiveSeeds(seeds);
    // The unsigned 0u selects the other overload. The given seeds are handed over first because
    // StartRound uses them.
    StartMatch(game, level, rounds, 0u);
}

void StartMatch(CGame& game, int level, int rounds, unsigned dealSeed) {
    game.NewMatch(level, rounds, dealSeed);
    game.NextRound();
    game.StartRound();
}

bool PlaceAt(CGame& game, int col, int row, int n) {
    return game.PlaceOn({col, row, n});
}

std::string TrayText() {
    std::ostringstream out;
    for (int i = 0; g_tray[i] != 0 && g_tray[i] != kEndMark; ++i)
        out << (i ? " " : "") << g_tray[i];
    return out.str();
}

// Leaves out redo state, the held number and the finish point, so tests must check those
// separately.
std::string Snapshot(const CGame& game) {
    std::ostringstream out;
    out << "round " << game.Round() << '/' << game.Rounds() << " level " << game.Level()
        << " player " << game.Player() << '\n';
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const CCell* square = game.Cell(col, row);
            if (!square)
                out << " .";
            else if (square->IsEmpty())
                out << " ." << square->m_lower << ':' << square->m_upper;
            else if (square->m_number == 0)
                out << " *" << square->m_lower << ':' << square->m_upper;
            else
                out << ' ' << square->m_number;
        }
        out << '\n';
    }
    out << "tray " << TrayText() << '\n';
    if (const CScoreTable* scores = game.Scores()) {
        out << "running " << scores->m_running[0] << ' ' << scores->m_running[1] << " results";
        for (const auto& side : scores->m_results)
            for (int result : side)
                out << ' ' << result;
    }
    return out.str();
}

// Needs a dealt game, because the squares are used without a null check.
bool SomeSquareAcceptsSomeNumber(const CGame& game) {
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            for (int i = 0; g_tray[i] != 0; ++i)
                if (game.Cell(col, row)->Fits(g_tray[i]))
                    return true;
    return false;
}

Move RandomLegalMove(const CGame& game, std::mt19937& random) {
    const std::vector<Move> moves = game.LegalMoves();
    EXPECT_FALSE(moves.empty()) << "a side would have to pass";
    // An empty list returns a default move, which avoids a remainder by zero.
    return moves.empty() ? Move{} : moves[random() % moves.size()];
}

void PlayOutRound(CGame& game, std::mt19937& random) {
    // A refused move leaves the board as it was, so without the failure check this loop could run
    // for ever.
    while (!game.IsBoardFull() && !::testing::Test::HasFailure()) {
        const Move move = RandomLegalMove(game, random);
        EXPECT_TRUE(PlaceAt(game, move.col, move.row, move.number));
    }
}
