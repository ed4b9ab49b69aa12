// Helpers for rules tests: dealing given seeds and placing numbers square by square.
#include "RulesFixture.h"

#include "Tray.h"

#include <gtest/gtest.h>

#include <sstream>

void StartMatch(CGame& game, int level, int rounds, const Seeds& seeds) {
    game.GiveSeeds(seeds);
    StartMatch(game, level, rounds);
}

void StartMatch(CGame& game, int level, int rounds) {
    game.NewMatch(level, rounds);
    game.NextRound();
    game.StartRound();
}

bool PlaceAt(CGame& game, int col, int row, int n) {
    g_heldNumber = n;
    return game.Place(SquareCentreX(col), SquareCentreY(row));
}

std::string TrayText() {
    std::ostringstream out;
    for (int i = 0; g_tray[i] != 0 && g_tray[i] != kEndMark; ++i)
        out << (i ? " " : "") << g_tray[i];
    return out.str();
}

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

bool SomeSquareAcceptsSomeNumber(const CGame& game) {
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            for (int i = 0; g_tray[i] != 0; ++i)
                if (game.Cell(col, row)->Fits(g_tray[i]))
                    return true;
    return false;
}

std::vector<Move> LegalMoves(const CGame& game) {
    std::vector<Move> moves;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            for (int i = 0; g_tray[i] != kEndMark; ++i)
                if (game.CanDrop(col, row, g_tray[i]))
                    moves.push_back({col, row, g_tray[i]});
    return moves;
}

Move RandomLegalMove(const CGame& game, std::mt19937& random) {
    const std::vector<Move> moves = LegalMoves(game);
    EXPECT_FALSE(moves.empty()) << "a side would have to pass";
    return moves.empty() ? Move{} : moves[random() % moves.size()];
}

void PlayOutRound(CGame& game, std::mt19937& random) {
    while (!game.IsBoardFull() && !::testing::Test::HasFailure()) {
        const Move move = RandomLegalMove(game, random);
        EXPECT_TRUE(PlaceAt(game, move.col, move.row, move.number));
    }
}
