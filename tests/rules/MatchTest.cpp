// Match flow: opening sides, turns, scoring with the finishing double, rounds and totals.
#include "RulesFixture.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Plays whole matches through CGame and checks who moves, what each placement scores and what the
// score table keeps. A round runs until the board is full, which records its result; NextRound
// then moves on and StartRound deals, in that order, while StartRound alone deals the same round
// again. Most tests use fixed seeds for the first deal and a fixed random generator for the moves.
// CScoreTable is also tested on its own, and the last test covers the mapping from pixels to
// squares.
void PlayOutRoundAndDealNext(CGame& game, std::mt19937& random) {
    PlayOutRound(game, random);
    game.NextRound();
    game.StartRound();
}

// Given column by column, so 10, 3 and 17 fill column 0 and 8 lands at (2,0). Square (1,0) then
// lies between 10 and 8 and takes only 9, while (0,1) lies between 10 and 3.
const Seeds kSeeds = {10, 3, 17, 8, 25, 1, 12, 20, 5};

} // namespace

TEST(Match, TheFirstRoundIsOpenedBySideZeroAndTheSecondBySideOne) {
    CGame game;
    std::mt19937 random(1);
    StartMatch(game, 2, 4, kSeeds);
    EXPECT_EQ(game.Player(), 0);
    EXPECT_FALSE(game.IsComputerTurn());
    PlayOutRoundAndDealNext(game, random);
    EXPECT_EQ(game.Round(), 2);
    EXPECT_EQ(game.Player(), 1);
    // Side 1 is the computer at level 2, so opening the second round also makes it the computer's
    // turn. The third round goes back to side 0.
    EXPECT_TRUE(game.IsComputerTurn());
    PlayOutRoundAndDealNext(game, random);
    EXPECT_EQ(game.Player(), 0);
}

TEST(Match, APlacementScoresItsNumberAndPassesTheTurn) {
    CGame game;
    StartMatch(game, 0, 1, kSeeds);
    ASSERT_TRUE(PlaceAt(game, 1, 0, 9));
    ASSERT_TRUE(PlaceAt(game, 0, 1, 4));
    int a, b;
    game.Scores()->GetRunning(a, b);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(game.Player(), 0);
    // The deal leaves 16 numbers in the tray; 9 and 4 are now gone from it and the other 14 stay
    // in ascending order.
    EXPECT_EQ(TrayText(), "2 6 7 11 13 14 15 16 18 19 21 22 23 24");
}

TEST(Match, ARefusedDropChangesNothingAndLeavesNothingHeld) {
    CGame game;
    StartMatch(game, 0, 1, kSeeds);
    // The snapshot is compared after each refusal, so one case cannot leave a change behind for
    // the next.
    const std::string before = Snapshot(game);
    struct Case {
        const char* what;
        int x, y, n;
    };
    const Case cases[] = {
        {"outside the square's bounds", SquareCentreX(1), SquareCentreY(0), 2},
        {"on an occupied square", SquareCentreX(0), SquareCentreY(0), 9},
        {"on an open square", SquareCentreX(1), SquareCentreY(1), 9},
        {"in the gap between two squares", 149, 80, 9},
        {"off the board", 20, 30, 9},
    };
    for (const Case& c : cases) {
        // Set anew in each pass, because a refused Place must drop the held number back to 0.
        g_heldNumber = c.n;
        EXPECT_FALSE(game.Place(c.x, c.y)) << c.what;
        EXPECT_EQ(g_heldNumber, 0) << c.what;
        EXPECT_EQ(Snapshot(game), before) << c.what;
    }
}

TEST(Match, TheFinishingPlacementCountsDoubleAndKeepsTheSideToMove) {
    CGame game;
    std::mt19937 random(7);
    StartMatch(game, 0, 2, kSeeds);
    // Ends after at most 16 placements: nine of the 25 squares hold seeds, and each move fills at
    // least one of the rest.
    while (true) {
        const Move move = RandomLegalMove(game, random);
        const int side = game.Player();
        int running[2];
        // Read before every placement, since only afterwards is it known whether that move filled
        // the board. With 30 points before and a last number of 7, the side must end at 44.
        game.Scores()->GetRunning(running[0], running[1]);
        ASSERT_TRUE(PlaceAt(game, move.col, move.row, move.number));
        if (!game.IsBoardFull())
            continue;
        int after[2];
        game.Scores()->GetRunning(after[0], after[1]);
        EXPECT_EQ(after[side], running[side] + 2 * move.number);
        // The turn passes after an ordinary placement but not after the finishing one, so Player()
        // still names the side that ended the round.
        EXPECT_EQ(game.Player(), side);
        EXPECT_EQ(game.FinishX(), SquareCentreX(move.col));
        EXPECT_EQ(game.FinishY(), SquareCentreY(move.row));
        int a, b;
        // GetRound counts from 0, so this is round 1, already recorded by the finishing placement
        // without a further call.
        game.Scores()->GetRound(0, a, b);
        EXPECT_EQ(a, after[0]);
        EXPECT_EQ(b, after[1]);
        game.Scores()->GetRound(1, a, b);
        EXPECT_EQ(a + b, 0) << "a round not played yet holds 0";
        EXPECT_FALSE(game.IsMatchOver());
        return;
    }
}

TEST(Match, AOneRoundMatchIsOverWhenItsBoardIsFullAndTotalsEqualTheRound) {
    CGame game;
    std::mt19937 random(3);
    StartMatch(game, 1, 1, kSeeds);
    PlayOutRound(game, random);
    EXPECT_TRUE(game.IsMatchOver());
    int a, b, t0, t1;
    game.Scores()->GetRound(0, a, b);
    game.Scores()->GetTotals(t0, t1);
    EXPECT_EQ(t0, a);
    EXPECT_EQ(t1, b);
    // Without this the two comparisons above would also hold if nothing had been scored or
    // recorded at all.
    EXPECT_GT(t0 + t1, 0);
}

TEST(Match, TotalsAddTheRecordedRounds) {
    CGame game;
    std::mt19937 random(11);
    StartMatch(game, 0, 3, kSeeds);
    int sum0 = 0, sum1 = 0;
    for (int round = 1; round <= 3; ++round) {
        PlayOutRound(game, random);
        int a, b;
        // The loop counts rounds from 1 as the game does, while GetRound takes an index from 0.
        game.Scores()->GetRound(round - 1, a, b);
        sum0 += a;
        sum1 += b;
        // No further round is dealt after the third, so the match is still in its finished state
        // for the checks below.
        if (round < 3) {
            EXPECT_FALSE(game.IsMatchOver());
            game.NextRound();
            game.StartRound();
        }
    }
    EXPECT_TRUE(game.IsMatchOver());
    int t0, t1;
    // PlayerLeads also writes both totals into its arguments, which the next two lines use. Equal
    // totals count as a lead for side 0, hence >= here.
    EXPECT_EQ(game.PlayerLeads(t0, t1), sum0 >= sum1);
    EXPECT_EQ(t0, sum0);
    EXPECT_EQ(t1, sum1);
}

TEST(Match, PlayerLeadsOnATie) {
    CScoreTable table;
    table.SetRunning(40, 40);
    // Records the running score as round 2 while the other rounds stay at 0, so the totals are 40
    // each.
    table.RecordRound(2);
    int a, b;
    table.GetTotals(a, b);
    EXPECT_EQ(a, 40);
    EXPECT_EQ(b, 40);
    CGame game;
    // Overwrites a and b with the totals of a game that has no match, so the tie tested here is 0
    // to 0, not the 40 to 40 above.
    EXPECT_TRUE(game.PlayerLeads(a, b)) << "no match: both totals 0";
    EXPECT_EQ(a, 0);
}

TEST(Match, ScoreTableSidesAndRounds) {
    CScoreTable table;
    table.Add(5, 0);
    table.Add(7, 1);
    // Side 3 is added to the second side, giving 7 + 2 = 9, while the first side ends at 5 - 1 =
    // 4.
    table.Add(2, 3);
    table.Subtract(1, 0);
    int a, b;
    table.GetRunning(a, b);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 9) << "any side but 0 is the second";
    // RecordRound and ClearRound number rounds from 1 but GetRound from 0, so round 4 is read back
    // as index 3.
    table.RecordRound(4);
    table.GetRound(3, a, b);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 9);
    table.ClearRound(4);
    table.GetRound(3, a, b);
    EXPECT_EQ(a + b, 0);
}

TEST(Match, ResetInRoundTwoDealsRoundTwoAgainWithSideOneToMove) {
    CGame game;
    std::mt19937 random(5);
    StartMatch(game, 1, 4, kSeeds);
    PlayOutRoundAndDealNext(game, random);
    const Move first = game.LegalMoves().front();
    // Puts a score and a history entry into round 2, so that the checks for an empty score and
    // history after the new deal mean something.
    ASSERT_TRUE(PlaceAt(game, first.col, first.row, first.number));
    // Fixes the nine seeds of the next deal. StartRound without NextRound then deals round 2
    // again: the first seed goes to (0,0) and the last to (4,4).
    game.GiveSeeds({2, 4, 6, 8, 10, 12, 14, 16, 18});
    game.StartRound();
    EXPECT_EQ(game.Round(), 2);
    EXPECT_EQ(game.Player(), 1);
    EXPECT_EQ(game.Cell(0, 0)->m_number, 2);
    EXPECT_EQ(game.Cell(4, 4)->m_number, 18);
    int a, b;
    game.Scores()->GetRunning(a, b);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(game.History(), nullptr);
    game.Scores()->GetRound(0, a, b);
    EXPECT_GT(a + b, 0) << "round 1's result stays";
}

TEST(Match, NewMatchInTheMiddleOfAMatchStartsAgainFromRoundOne) {
    CGame game;
    std::mt19937 random(9);
    StartMatch(game, 0, 2, kSeeds);
    PlayOutRoundAndDealNext(game, random);
    // Starts over while round 2 is under way with round 1 already recorded, so the zero totals
    // below show that old results are dropped.
    StartMatch(game, 3, 4, RunSeed());
    EXPECT_EQ(game.Round(), 1);
    EXPECT_EQ(game.Rounds(), 4);
    EXPECT_EQ(game.Level(), 3);
    int t0, t1;
    game.Scores()->GetTotals(t0, t1);
    EXPECT_EQ(t0 + t1, 0);
}

TEST(Match, RandomDealsDrawNineDifferentSeedsAndLeaveSixteenInTheTray) {
    CGame game;
    game.NewMatch(0, 4, RunSeed());
    // NewMatch alone does not deal: NextRound enters round 1 and StartRound puts the seeds down.
    // The loop then deals the same round 50 times.
    game.NextRound();
    for (int deal = 0; deal < 50; ++deal) {
        game.StartRound();
        // Sized 26 so that the numbers 1 to 25 index it directly. The range checks below must stop
        // the test before n is used as an index.
        std::vector<bool> seen(26, false);
        for (int col = 0; col < 5; col += 2)
            for (int row = 0; row < 5; row += 2) {
                const int n = game.Cell(col, row)->m_number;
                ASSERT_GE(n, 1);
                ASSERT_LE(n, 25);
                ASSERT_FALSE(seen[n]);
                seen[n] = true;
                EXPECT_FALSE(TrayHolds(n));
            }
        // The count takes in the end mark: 25 - 9 = 16 numbers plus 1.
        EXPECT_EQ(TrayCount(), 17);
    }
}

TEST(Match, PixelToSquareMapsTilesAndLeavesGapsAndOutsideToNone) {
    struct Case {
        int x, y;
        bool hit;
        int col, row;
    };
    // Tiles are 32 pixels wide and start every 35, from (117,76). Column 0 covers x 117 to 148,
    // 149 to 151 is a gap and column 1 starts at 152; column 4 ends at 117 + 140 + 31 = 288 and
    // row 4 at 247. The extreme values check that the mapping also refuses points at the ends of
    // the int range.
    const Case cases[] = {
        {117, 76, true, 0, 0},
        {148, 107, true, 0, 0},
        {149, 76, false, 0, 0},
        {152, 76, true, 1, 0},
        {288, 247, true, 4, 4},
        {289, 247, false, 0, 0},
        {116, 100, false, 0, 0},
        {200, 75, false, 0, 0},
        {288, 248, false, 0, 0},
        {133, 127, true, 0, 1},
        {-2147483647 - 1, 76, false, 0, 0},
        {2147483647, 2147483647, false, 0, 0},
    };
    for (const Case& c : cases) {
        int col = -1, row = -1;
        EXPECT_EQ(CGame::PixelToSquare(c.x, c.y, col, row), c.hit) << c.x << "," << c.y;
        // For a miss only the return value is checked; what col and row then hold is left open.
        if (c.hit) {
            EXPECT_EQ(col, c.col) << c.x << "," << c.y;
            EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        }
    }
}
