// Master's position: its moves, boards, trays and points against the rules', and its key.
#include "AiFixture.h"
#include "CMasterPosition.h"
#include "PositionCopy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CMasterPosition PositionOfGame(const CGame& game) {
    CMasterPosition position;
    position.Clear();
    CopyPosition(game, position);
    return position;
}

std::vector<Move> MovesOf(const CMasterPosition& position) {
    std::vector<Move> moves;
    position.ForEachMove([&](const MasterMove& move) {
        moves.push_back({ColumnOf(move.square), RowOf(move.square), move.number});
    });
    return moves;
}

MasterMove MasterMoveOf(const Move& move) {
    return {static_cast<std::uint8_t>(SquareBit(move.col, move.row)),
            static_cast<std::uint8_t>(move.number)};
}

// The position's board and tray are the game's: every square's contents, the bounds of every
// empty square, and the numbers left.
void ExpectSameAsGame(const CMasterPosition& position, const CGame& game, const Move& move) {
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const CCell& cell = *game.Cell(col, row);
            const int square = SquareBit(col, row);
            ASSERT_EQ(position.Board().IsEmpty(square), cell.IsEmpty())
                << "square " << col << "," << row << " after " << move.number << " on " << move.col
                << "," << move.row;
            if (cell.IsEmpty()) {
                EXPECT_EQ(position.Board().Lower(square), cell.m_lower);
                EXPECT_EQ(position.Board().Upper(square), cell.m_upper);
            } else {
                EXPECT_EQ(position.Board().Number(square), cell.m_number);
            }
        }
    std::uint32_t tray = 0;
    for (int i = 0; g_tray[i] != 0; ++i)
        tray |= Bit(g_tray[i]);
    EXPECT_EQ(position.Tray(), tray);
}

// Every move of every position of seeded random rounds, played on Master's position and
// through the rules, whose blocker pass runs with the tray the move leaves.
TEST(MasterPosition, EveryMoveGivesTheBoardTrayAndPointsThatTheRulesGive) {
    std::mt19937 random(SeedFromEnvironment("KAZURO_MASTER_BOARD_SEED", 2024u));
    CGame game;
    int moves = 0;
    for (int round = 0; round < 150; ++round) {
        StartSeededMatch(game, random, kTwoPersons, 1);
        while (!game.IsBoardFull()) {
            const CMasterPosition position = PositionOfGame(game);
            ASSERT_EQ(MovesOf(position), game.LegalMoves());
            const std::uint32_t lasting = position.Lasting();
            for (const Move& move : game.LegalMoves()) {
                CMasterPosition after = position;
                const int points = after.Play(MasterMoveOf(move));
                EXPECT_EQ(position.Points(MasterMoveOf(move), lasting), points);
                const int side = game.Player();
                const int before = game.Scores()->m_running[side];
                ASSERT_TRUE(game.PlaceOn(move));
                EXPECT_EQ(points, game.Scores()->m_running[side] - before);
                EXPECT_EQ(after.IsFull(), game.IsBoardFull());
                ExpectSameAsGame(after, game, move);
                game.Undo();
                ++moves;
            }
            PlayRandomMove(game, random);
        }
    }
    RecordProperty("moves", moves);
}

// Two moves on different squares, made in either order: the same position, with the key of
// the position set up afresh (two moves later the same side is to move).
TEST(MasterPosition, KeyIsThePositionsWhicheverWayItWasReached) {
    std::mt19937 random(77);
    CGame game;
    int pairs = 0;
    for (int round = 0; round < 40; ++round) {
        StartSeededMatch(game, random, kTwoPersons, 1);
        while (!game.IsBoardFull()) {
            const CMasterPosition position = PositionOfGame(game);
            const std::vector<Move> legal = game.LegalMoves();
            const Move a = legal[random() % legal.size()];
            const Move b = legal[random() % legal.size()];
            CMasterPosition ab = position;
            CMasterPosition ba = position;
            ab.Play(MasterMoveOf(a));
            ba.Play(MasterMoveOf(b));
            EXPECT_EQ(ab.Key() == ba.Key(), a == b);
            if (a.col != b.col || a.row != b.row) {
                if (a.number != b.number && ab.Accepts(MasterMoveOf(b)) &&
                    ba.Accepts(MasterMoveOf(a))) {
                    ab.Play(MasterMoveOf(b));
                    ba.Play(MasterMoveOf(a));
                    EXPECT_EQ(ab.Key(), ba.Key());
                    ASSERT_TRUE(game.PlaceOn(a));
                    ASSERT_TRUE(game.PlaceOn(b));
                    EXPECT_EQ(PositionOfGame(game).Key(), ab.Key());
                    EXPECT_NE(ab.Key(), position.Key());
                    game.Undo();
                    game.Undo();
                    ++pairs;
                }
            }
            PlayRandomMove(game, random);
        }
    }
    EXPECT_GE(pairs, 100);
}

} // namespace
