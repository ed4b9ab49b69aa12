// The board: seeds, bounds from the two neighbours on each line, the drop test and blockers.
#include "RulesFixture.h"
#include "Tray.h"

#include <gtest/gtest.h>

// Seeds are listed in the order a deal draws them: (0,0), (0,2), (0,4), (2,0), (2,2), (2,4),
// (4,0), (4,2), (4,4) as (column, row).

namespace {

const Seeds kExampleSeeds = {10, 3, 17, 8, 25, 1, 12, 20, 5};

bool IsBlocker(const CGame& game, int col, int row) {
    const CCell* square = game.Cell(col, row);
    return !square->IsEmpty() && square->m_number == 0;
}

void ExpectBounds(const CGame& game, int col, int row, int lower, int upper) {
    const CCell* square = game.Cell(col, row);
    EXPECT_EQ(square->m_lower, lower) << "square " << col << "," << row;
    EXPECT_EQ(square->m_upper, upper) << "square " << col << "," << row;
}

} // namespace

TEST(Board, NoSquareExistsBeforeTheFirstDeal) {
    CGame game;
    EXPECT_EQ(game.Cell(0, 0), nullptr);
    EXPECT_FALSE(game.CanDrop(1, 0, 5));
    EXPECT_FALSE(game.IsBoardFull());
}

TEST(Board, ADealPutsTheNineSeedsOnTheEvenSquaresInDrawOrder) {
    CGame game;
    StartMatch(game, 0, 1, kExampleSeeds);
    const int expected[5][5] = {
        {10, 0, 8, 0, 12}, {0, 0, 0, 0, 0}, {3, 0, 25, 0, 20}, {0, 0, 0, 0, 0}, {17, 0, 1, 0, 5}};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(game.Cell(col, row)->m_number, expected[row][col]) << col << "," << row;
    EXPECT_EQ(TrayText(), "2 4 6 7 9 11 13 14 15 16 18 19 21 22 23 24");
    EXPECT_EQ(g_tray[16], kEndMark);
    EXPECT_EQ(g_tray[17], 0);
}

TEST(Board, BoundsComeFromBothNeighboursOfALineOnlyWhenBothAreOccupied) {
    CGame game;
    StartMatch(game, 0, 1, kExampleSeeds);
    ExpectBounds(game, 1, 0, 8, 10); // row pair 10 and 8
    ExpectBounds(game, 0, 1, 3, 10); // column pair 10 and 3
    ExpectBounds(game, 2, 1, 8, 25); // column pair only: its row neighbours are empty
    ExpectBounds(game, 1, 1, 0, 0);  // open: no complete pair on either line
    ExpectBounds(game, 0, 0, 0, 0);  // a corner holds a number; its bounds are never set
}

TEST(Board, TwoConsecutiveSeedsBlockTheEdgeSquareBetweenThemAtTheDeal) {
    CGame game;
    StartMatch(game, 0, 1, {7, 1, 2, 8, 25, 3, 20, 24, 4});
    EXPECT_TRUE(IsBlocker(game, 1, 0));
    ExpectBounds(game, 1, 0, 7, 8);
    EXPECT_FALSE(IsBlocker(game, 3, 0));
}

TEST(Board, SeedsWhoseInBetweenNumbersAreAllSeedsBlockTheSquareBetween) {
    CGame game;
    // (1,0) lies between 5 and 8; 6 and 7 are seeds elsewhere.
    StartMatch(game, 0, 1, {5, 6, 7, 8, 25, 1, 20, 24, 4});
    EXPECT_TRUE(IsBlocker(game, 1, 0));
}

TEST(Board, RowAndColumnIntervalsIntersect) {
    CGame game;
    StartMatch(game, 0, 1, {1, 25, 17, 10, 15, 12, 24, 5, 19});
    // Build row neighbours 3 and 20 around (2,1), whose column pair is 10 and 15.
    ASSERT_TRUE(PlaceAt(game, 1, 0, 2));
    ASSERT_TRUE(PlaceAt(game, 1, 2, 16));
    ASSERT_TRUE(PlaceAt(game, 1, 1, 3));
    ASSERT_TRUE(PlaceAt(game, 3, 0, 21));
    ASSERT_TRUE(PlaceAt(game, 3, 2, 6));
    ASSERT_TRUE(PlaceAt(game, 3, 1, 20));
    ExpectBounds(game, 2, 1, 10, 15);
    for (int n : {11, 13, 14})
        EXPECT_TRUE(game.CanDrop(2, 1, n)) << n;
    for (int n : {4, 9, 16, 18})
        EXPECT_FALSE(game.CanDrop(2, 1, n)) << n;
}

TEST(Board, DisjointIntervalsOfRowAndColumnCloseTheSquare) {
    CGame game;
    StartMatch(game, 0, 1, {1, 25, 17, 12, 20, 13, 3, 24, 19});
    // Column pair 12 and 20 around (2,1); row neighbours become 5 and 9.
    ASSERT_TRUE(PlaceAt(game, 1, 0, 2));
    ASSERT_TRUE(PlaceAt(game, 1, 2, 21));
    ASSERT_TRUE(PlaceAt(game, 1, 1, 5));
    EXPECT_FALSE(IsBlocker(game, 2, 1));
    ASSERT_TRUE(PlaceAt(game, 3, 0, 4));
    ASSERT_TRUE(PlaceAt(game, 3, 2, 22));
    ASSERT_TRUE(PlaceAt(game, 3, 1, 9));
    EXPECT_TRUE(IsBlocker(game, 2, 1));
    ExpectBounds(game, 2, 1, 12, 9);
}

TEST(Board, ABlockerOnALineLetsTheLineAdmitEveryNumber) {
    CGame game;
    // (1,0) is blocked between 7 and 8; 12 then goes on (1,2) between 3 and 25.
    StartMatch(game, 0, 1, {7, 3, 2, 8, 25, 1, 20, 24, 4});
    ASSERT_TRUE(IsBlocker(game, 1, 0));
    ASSERT_TRUE(PlaceAt(game, 1, 2, 12));
    ExpectBounds(game, 1, 1, 0, kEndMark);
    EXPECT_TRUE(game.CanDrop(1, 1, 5));
    EXPECT_TRUE(game.CanDrop(1, 1, 23));
}

TEST(Board, AnOpenSquareRefusesEveryDropAndIsNeverBlocked) {
    CGame game;
    StartMatch(game, 0, 1, kExampleSeeds);
    ASSERT_TRUE(PlaceAt(game, 0, 1, 4)); // (0,1) occupied, (2,1) and (1,0) still empty
    const CCell* open = game.Cell(1, 1);
    EXPECT_TRUE(open->IsEmpty());
    ExpectBounds(game, 1, 1, 0, 0);
    for (int i = 0; g_tray[i] != kEndMark; ++i)
        EXPECT_FALSE(game.CanDrop(1, 1, g_tray[i])) << g_tray[i];
}

TEST(Board, TheDropTestIncludesBothBoundsWhileFittingExcludesThem) {
    CGame game;
    StartMatch(game, 0, 1, kExampleSeeds);
    // (1,0) lies between 8 and 10; the bounds themselves are never tray numbers in play.
    EXPECT_TRUE(game.CanDrop(1, 0, 8));
    EXPECT_TRUE(game.CanDrop(1, 0, 10));
    EXPECT_FALSE(game.Cell(1, 0)->Fits(8));
    EXPECT_TRUE(game.Cell(1, 0)->Fits(9));
    EXPECT_FALSE(game.CanDrop(1, 0, 11));
    EXPECT_FALSE(game.CanDrop(0, 0, 9)) << "an occupied square refuses";
    EXPECT_FALSE(game.CanDrop(5, 0, 9)) << "no such square";
    EXPECT_FALSE(game.CanDrop(-1, 0, 9)) << "no such square";
}

TEST(Board, PlacingTheLastFittingNumberElsewhereClosesASquareAndUndoReopensIt) {
    CGame game;
    // (1,0) lies between 5 and 7, so only 6 fits; (0,1) between 5 and 10 also takes 6.
    StartMatch(game, 0, 1, {5, 10, 17, 7, 25, 1, 20, 24, 4});
    ASSERT_FALSE(IsBlocker(game, 1, 0));
    ASSERT_TRUE(PlaceAt(game, 0, 1, 6));
    EXPECT_TRUE(IsBlocker(game, 1, 0));
    ASSERT_TRUE(game.Undo());
    EXPECT_TRUE(game.Cell(1, 0)->IsEmpty());
    EXPECT_TRUE(game.CanDrop(1, 0, 6));
}

TEST(Board, TheBlockerPassClosesEveryRemainingSquareSoTheBoardIsFullWithNumbersLeft) {
    // Seeded random play until a placement leaves the board full although more than its
    // own square was empty before it: the pass closed the rest.
    std::mt19937 random = RunRandom();
    for (int match = 0; match < 500; ++match) {
        CGame game;
        StartMatch(game, 0, 1, random());
        while (!game.IsBoardFull()) {
            int emptyBefore = 0;
            for (int i = 0; i < kSquareCount; ++i)
                emptyBefore += game.Cell(i % 5, i / 5)->IsEmpty();
            const auto [col, row, n] = RandomLegalMove(game, random);
            const int before = game.Scores()->m_running[game.Player()];
            const int side = game.Player();
            ASSERT_TRUE(PlaceAt(game, col, row, n));
            if (game.IsBoardFull() && emptyBefore > 1) {
                EXPECT_GT(TrayCount(), 1) << "numbers are left in the tray";
                EXPECT_EQ(game.Scores()->m_running[side], before + 2 * n);
                EXPECT_EQ(game.Player(), side) << "the side to move does not change";
                return;
            }
        }
    }
    FAIL() << "no placement closed the remaining squares in 500 matches";
}
