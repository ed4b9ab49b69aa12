// The search's choices on small positions made for them: scores, ties, repetitions, stop rule.
#include "AiFixture.h"
#include "CThinker.h"

#include "MovePrinter.h"

#include <gtest/gtest.h>

namespace {

// Only (3,1) is open to a number: its row holds 16 and a blocker. 23 goes there, and
// afterwards 22 fits nowhere: (3,2) lies between 7 and 21. Tray count N is 3.
const char* const kOneSquare = "15 5 10 2 . "
                               "* 12 16 . * "
                               "* 25 7 . 21 "
                               "8 . * 1 4 "
                               "13 24 20 18 17";

TEST(Search, SingleSquareForTheLargestNumberIsChosen) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kOneSquare, {22, 23}));
    EXPECT_EQ(thinker.Search(), (Move{3, 1, 23}));
}

TEST(Search, MoveAfterWhichNothingFitsScoresTwiceItsNumber) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kOneSquare, {22, 23}));
    thinker.Search();
    ASSERT_EQ(thinker.TriedCount(), 1);
    EXPECT_EQ(thinker.TriedScore(0), 2 * 23);
    EXPECT_EQ(thinker.LineScore(0), 2 * 23);
}

struct StopCase {
    int level;
    int repetitions;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << "level " << c.level << ", " << c.repetitions << " repetitions";
}

class StopRule : public testing::TestWithParam<StopCase> {};

TEST_P(StopRule, ScoreOfZeroOrMoreStopsOnlyWhileTheTrayHoldsMoreEntriesThanTheLevel) {
    // N is 3: at levels 3 and 4 every one of the N repetitions runs although the first
    // already scores 46.
    CThinker thinker(GetParam().level);
    Fill(thinker, ParseBoard(kOneSquare, {22, 23}));
    EXPECT_EQ(thinker.Search(), (Move{3, 1, 23}));
    EXPECT_EQ(thinker.TriedCount(), GetParam().repetitions);
    for (int i = 0; i < thinker.TriedCount(); ++i)
        EXPECT_GE(thinker.TriedScore(i), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEveryLevel, StopRule,
                         testing::Values(StopCase{1, 1}, StopCase{2, 1}, StopCase{3, 3},
                                         StopCase{4, 3}));

struct TieCase {
    const char* board;
    std::vector<int> tray;
    Move expected;
};

void PrintTo(const TieCase& c, std::ostream* out) {
    *out << "the tie won by ";
    ::PrintTo(c.expected, out);
}

class EqualScores : public testing::TestWithParam<std::tuple<TieCase, int>> {};

TEST_P(EqualScores, SquareFirstInColumnOrderWins) {
    const auto& [tie, level] = GetParam();
    CThinker thinker(level);
    Fill(thinker, ParseBoard(tie.board, tie.tray));
    EXPECT_EQ(thinker.Search(), tie.expected);
}

// Each board has two squares for the tray's one number, and after either move nothing
// fits, so both lines score twice the number.
const TieCase kTies[] = {
    // (3,0) comes first in row order, (1,2) first in column order.
    {"* * 9 . 2 "
     "* * * * * "
     "4 . 11 * * "
     "* * * * * "
     "* * * * *",
     {7},
     {1, 2, 7}},
    // Within one column the upper square comes first.
    {"2 * * * * "
     ". * * * * "
     "9 * * * * "
     ". * * * * "
     "3 * * * *",
     {5},
     {0, 1, 5}},
    // Three squares: (4,1) and (4,3) in the last column, (2,3) before them.
    {"* * * * 2 "
     "* * 6 * . "
     "* * 5 * 9 "
     "* 3 . 12 . "
     "* * 8 * 4",
     {7},
     {2, 3, 7}},
};

INSTANTIATE_TEST_SUITE_P(Boards, EqualScores,
                         testing::Combine(testing::ValuesIn(kTies), testing::Range(1, 5)));

// Empty squares (1,2) and (2,3) both take 5, the largest number that fits: (1,2) between
// 10 and 2 in its column, (2,3) between 2 and 9 in its row.
// 5 on (1,2) bounds (2,2) by 5 and 17, so the other side places 11: score 5 - 11 = -6.
// 5 on (2,3) bounds (2,2) by 5 and 24, so the other side places 23: score 5 - 23 = -18.
// The best line scores below 0, so every line is lengthened by a move marked as the
// computer's. After (1,2)=5, (2,2)=11 closes (2,3) and nothing fits: 5 + 2 x 11 = 27.
// After (2,3)=5, (2,2)=23 leaves (1,2) open, since 5 is still in the game's tray, but no
// number of the tray copy fits it: 5 + 2 x 23 = 51. The second repetition's first move wins.
const char* const kSecondRepetition = "7 19 25 20 21 "
                                      "3 10 24 18 12 "
                                      "4 . . 17 * "
                                      "16 2 . 9 14 "
                                      "* 8 22 6 .";

TEST(Search, BestLineBelowZeroLengthensTheLinesAndOnlyTheSquareChanges) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSecondRepetition, {1, 5, 11, 23}));
    EXPECT_EQ(thinker.Search(), (Move{2, 3, 5}));
    ASSERT_EQ(thinker.TriedCount(), 2);
    EXPECT_EQ(std::make_tuple(int{thinker.Tried(0).col}, int{thinker.Tried(0).row},
                              int{thinker.Tried(0).number}, thinker.TriedScore(0)),
              std::make_tuple(1, 2, 5, -6));
    EXPECT_EQ(std::make_tuple(int{thinker.Tried(1).col}, int{thinker.Tried(1).row},
                              int{thinker.Tried(1).number}, thinker.TriedScore(1)),
              std::make_tuple(2, 3, 5, 51));
    // The second repetition's moves are marked as the computer's, like the first.
    const CLine& best = thinker.Line(0);
    ASSERT_EQ(best.Length(), 2);
    EXPECT_EQ(best.Move(0).player, 0);
    EXPECT_EQ(best.Move(1).player, 0);
    EXPECT_EQ(best.Move(1).number, 23);
}

struct ScoreCase {
    std::vector<LineMove> line;
    int side;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << "line";
    for (const LineMove& move : c.line)
        *out << " (" << int{move.col} << "," << int{move.row} << ")=" << int{move.number} << " by "
             << int{move.player};
    *out << " scored for side " << c.side << " gives " << c.score;
}

class Scores : public testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, LineScoresFollowTheSideThatMovedLast) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSecondRepetition, {1, 5, 11, 23}));
    for (const LineMove& move : GetParam().line) {
        thinker.ExtendLine(0, 0, move.col, move.row, move.number, move.player);
        thinker.FreeLine(0);
        thinker.AdoptScratch(0);
    }
    EXPECT_EQ(thinker.Evaluate(0, GetParam().side), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Scores,
    testing::Values(
        // The other side places 11 next.
        ScoreCase{{{1, 2, 5, 0}}, 0, 5 - 11},
        // Nothing fits after the reply 11, so the reply counts twice; 5 / 2 rounds down.
        ScoreCase{{{1, 2, 5, 0}, {2, 2, 11, 1}}, 1, (5 + 0) / 2 - 22 / 1},
        // After 23 on (2,2) the computer would place 11 nowhere: nothing fits, 23 doubles.
        ScoreCase{{{2, 3, 5, 0}, {2, 2, 23, 1}}, 1, 5 / 2 - 46 / 1},
        // Both moves are the computer's and nothing fits after them: 23 counts twice.
        ScoreCase{{{2, 3, 5, 0}, {2, 2, 23, 0}}, 0, 5 + 2 * 23 - 0}));

TEST(Search, EachDistinctLineOfAPlyIsScoredOnce) {
    // Two squares take the 5, and each of the two lines has one reply: the first ply fills
    // the 512 slots with copies of two lines, the second lengthens each copy alike.
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSecondRepetition, {1, 5, 11, 23}));
    thinker.Search();
    ASSERT_EQ(thinker.PliesRun(), 2);
    EXPECT_EQ(thinker.LinesScored(), 4);
}

struct LeftOutCase {
    int level;
    int pliesRun;
};

class RepetitionsLeftOut : public testing::TestWithParam<LeftOutCase> {};

TEST_P(RepetitionsLeftOut, RepetitionThatEndsAsTheOneBeforeIsTheLastOneRun) {
    // After 23 on (3,1) nothing fits, so no ply makes a line again: the second repetition
    // ends as the first did, and the third, of the tray's N = 3, is only recorded.
    const int level = GetParam().level;
    CThinker thinker(level);
    Fill(thinker, ParseBoard(kOneSquare, {22, 23}));
    EXPECT_EQ(thinker.Search(), (Move{3, 1, 23}));
    ASSERT_EQ(thinker.TriedCount(), 3);
    EXPECT_EQ(thinker.PliesRun(), GetParam().pliesRun);
    for (int i = 1; i < thinker.TriedCount(); ++i) {
        EXPECT_EQ(thinker.Tried(i), thinker.Tried(0));
        EXPECT_EQ(thinker.TriedScore(i), 2 * 23);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoOfThreeRun, RepetitionsLeftOut,
                         testing::Values(LeftOutCase{3, 2 * 3}, LeftOutCase{4, 2 * 4}),
                         [](const testing::TestParamInfo<LeftOutCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(Search, SamePositionTwiceGivesTheSameMove) {
    const std::vector<Position> positions = SelfPlayPositions(77, 40);
    for (const Position& position : positions)
        for (int level = kMinLevel; level <= kMaxLevel; ++level) {
            CThinker first(level);
            CThinker second(level);
            Fill(first, position);
            Fill(second, position);
            EXPECT_EQ(first.Search(), second.Search());
        }
}

} // namespace
