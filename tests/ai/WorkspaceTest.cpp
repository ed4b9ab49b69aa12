// The workspace's operations: loading lines, bounds, blockers, the tray copy and the lines.
#include "AiFixture.h"
#include "CThinker.h"

#include <gtest/gtest.h>

namespace {

// Reads the global tray at the moment of the call, cut to the length of the search's copy so that
// the two arrays compare slot by slot.
std::array<int, kTrayCopySlots> GameTrayCopy() {
    std::array<int, kTrayCopySlots> tray;
    std::copy_n(g_tray, kTrayCopySlots, tray.begin());
    return tray;
}

// Puts one line of the given moves into line slot 0, the way a ply does: each move is
// appended in a scratch slot and adopted.
void MakeLine(CThinker& thinker, const std::vector<LineMove>& moves) {
    // The order matters. ExtendLine reads line slot 0, so the slot can be freed only afterwards;
    // and AdoptScratch appends to what the slot holds, so it must be freed before. Without
    // FreeLine, adding B to a line A would give A, A, B, since the scratch line already starts
    // with a copy of A.
    for (const LineMove& move : moves) {
        thinker.ExtendLine(0, 0, move.col, move.row, move.number, move.player);
        thinker.FreeLine(0);
        thinker.AdoptScratch(0);
    }
}

// Flattens a line to (column, row, number, player) tuples, which compare as a whole and print
// readably when a test fails.
std::vector<std::tuple<int, int, int, int>> MovesOf(const CLine& line) {
    std::vector<std::tuple<int, int, int, int>> moves;
    for (int i = 0; i < line.Length(); ++i) {
        const LineMove& m = line.Move(i);
        moves.emplace_back(m.col, m.row, m.number, m.player);
    }
    return moves;
}

// Square (1,0) lies between 7 and 8: nothing fits it, but only the working board's own
// blocker pass finds that out, since the position was written without a blocker.
const char* const kSevenEight = "7 . 8 . 12 "
                                ". . . . . "
                                "3 . 25 . 20 "
                                ". . . . . "
                                "17 . 1 . 5";

TEST(Workspace, LoadingAnEmptySlotGivesThePositionAfterTheBlockerPassAndTheGameTray) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSevenEight));
    thinker.LoadLine(0);
    EXPECT_TRUE(thinker.PositionCell(1, 0).IsEmpty());
    EXPECT_FALSE(thinker.WorkCell(1, 0).IsEmpty());
    // Occupied with number 0 is how a blocker looks. The position's own cell stays empty, so the
    // pass must write to the working board alone.
    EXPECT_EQ(thinker.WorkCell(1, 0).m_number, 0);
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (col != 1 || row != 0) {
                // The remaining squares must match the position, so a pass that closed one square
                // too many fails here.
                EXPECT_EQ(thinker.WorkCell(col, row).IsEmpty(),
                          thinker.PositionCell(col, row).IsEmpty());
                EXPECT_EQ(thinker.WorkCell(col, row).m_number,
                          thinker.PositionCell(col, row).m_number);
            }
    EXPECT_EQ(thinker.TrayCopy(), GameTrayCopy());
}

TEST(Workspace, EmptyCornerSquareGetsNoBoundsAndIsNeverClosed) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(". . 8 . 12 . . . . . 3 . 25 . 20 . . . . . 17 . 1 . 5"));
    thinker.LoadLine(0);
    const CCell& corner = thinker.WorkCell(0, 0);
    EXPECT_TRUE(corner.IsEmpty());
    // Both bounds are 0 here, unlike the range from 0 to the end mark that an unrestricted square
    // gets. No number lies strictly between 0 and 0, so a pass that judged this square by its
    // bounds would close it.
    EXPECT_EQ(corner.m_lower, 0);
    EXPECT_EQ(corner.m_upper, 0);
}

TEST(Workspace, SquareBoundedOnlyByALineWithABlockerAcceptsEveryTrayNumber) {
    // (1,1) has the blocker above and 4 below; its row has an empty neighbour.
    CThinker thinker(1);
    Fill(thinker, ParseBoard("10 * 8 . 12 "
                             ". . . . . "
                             "3 4 25 . 20 "
                             ". . . . . "
                             "17 . 1 . 5"));
    thinker.LoadLine(0);
    // The 4 below sets no bound, because its partner across the square is a blocker; the range
    // stays at its widest, 0 to the end mark.
    EXPECT_EQ(thinker.WorkCell(1, 1).m_lower, 0);
    EXPECT_EQ(thinker.WorkCell(1, 1).m_upper, kEndMark);
    // The end mark closes the list of numbers, so the loop stops there and not at the end of the
    // array.
    for (int i = 0; g_tray[i] != kEndMark; ++i)
        EXPECT_TRUE(thinker.CanDrop(1, 1, g_tray[i])) << g_tray[i];
}

// A number tried on the square between 8 and 10, and whether the drop test should take it.
struct DropCase {
    int number;
    bool accepted;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.number << (c.accepted ? " is accepted" : " is refused");
}

class DropAtBounds : public testing::TestWithParam<DropCase> {};

// The drop test is wider than the blocker pass: 8 and 10 themselves are accepted, while the pass
// asks for a tray number strictly between them. Of the five cases only 7 and 11 lie outside.
TEST_P(DropAtBounds, DropTestIncludesBothBounds) {
    // (1,0) lies between 10 and 8 in its row; 9 keeps it open.
    CThinker thinker(1);
    Fill(thinker, ParseBoard("10 . 8 . 12 . . . . . 3 . 25 . 20 . . . . . 17 . 1 . 5"));
    thinker.LoadLine(0);
    EXPECT_EQ(thinker.CanDrop(1, 0, GetParam().number), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(AroundEightToTen, DropAtBounds,
                         testing::Values(DropCase{7, false}, DropCase{8, true}, DropCase{9, true},
                                         DropCase{10, true}, DropCase{11, false}));

TEST(Workspace, DropTestRefusesAnOccupiedSquare) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSevenEight));
    thinker.LoadLine(0);
    EXPECT_FALSE(thinker.CanDrop(0, 0, 7));
    // 7 equals one of this square's bounds, so the inclusive test would take it if the square were
    // empty; the refusal comes from the blocker that loading put there.
    EXPECT_FALSE(thinker.CanDrop(1, 0, 7));
}

// The tray given to the game, and whether loading should then put a blocker on the square between
// 8 and 10.
struct BlockerCase {
    std::vector<int> tray;
    bool closed;
};

void PrintTo(const BlockerCase& c, std::ostream* out) {
    *out << "tray";
    for (int n : c.tray)
        *out << ' ' << n;
    *out << (c.closed ? " closes the square" : " keeps it open");
}

class BlockerPass : public testing::TestWithParam<BlockerCase> {};

TEST_P(BlockerPass, SquareStaysOpenOnlyForATrayNumberStrictlyInside) {
    // (1,0) has bounds 8 and 10: only 9 lies strictly inside.
    CThinker thinker(1);
    Fill(thinker,
         ParseBoard("10 . 8 . 12 . . . . . 3 . 25 . 20 . . . . . 17 . 1 . 5", GetParam().tray));
    thinker.LoadLine(0);
    EXPECT_EQ(!thinker.WorkCell(1, 0).IsEmpty(), GetParam().closed);
}

// One number inside is enough, so 2, 9, 11 keeps the square open. In 2, 11 the numbers lie on
// either side of the range without one in it, so a check of the smallest and largest tray number
// alone would wrongly leave the square open.
INSTANTIATE_TEST_SUITE_P(TraysAroundTheBounds, BlockerPass,
                         testing::Values(BlockerCase{{9}, false}, BlockerCase{{2, 9, 11}, false},
                                         BlockerCase{{2, 11}, true},
                                         BlockerCase{{7, 11, 13}, true}));

TEST(Workspace, NumberPlacedByTheLineStillKeepsItsSquareOpenButLeavesTheTrayCopy) {
    // Only 9 fits (1,0), between 10 and 8; the line puts 9 on (3,0), between 8 and 12.
    CThinker thinker(1);
    Fill(thinker, ParseBoard("10 . 8 . 12 . . . . . 3 . 25 . 20 . . . . . 17 . 1 . 5"));
    MakeLine(thinker, {{3, 0, 9, 0}});
    thinker.LoadLine(0);
    EXPECT_FALSE(thinker.WorkCell(3, 0).IsEmpty());
    EXPECT_EQ(thinker.WorkCell(3, 0).m_number, 9);
    // The pass goes by the game's tray, where the 9 still is. If it used the tray copy, this
    // square would be closed, as no other number fits it.
    EXPECT_TRUE(thinker.WorkCell(1, 0).IsEmpty());
    const auto tray = thinker.TrayCopy();
    EXPECT_EQ(std::count(tray.begin(), tray.end(), 9), 0);
    EXPECT_EQ(std::count(g_tray, g_tray + kTraySlots, 9), 1);
}

TEST(Workspace, RemovingANumberThatIsNotInTheTrayCopyChangesNothing) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSevenEight));
    thinker.LoadLine(0);
    // 7 is on the board, so the tray does not hold it. 0 is the value of the unused slots after
    // the end mark, so a removal that searched past the mark would find a match there.
    thinker.RemoveFromTray(7);
    thinker.RemoveFromTray(0);
    EXPECT_EQ(thinker.TrayCopy(), GameTrayCopy());
}

TEST(Workspace, RemovingTheLastNumberLeavesTheEndMarkFirst) {
    CThinker thinker(1);
    Fill(thinker, ParseBoard(kSevenEight, {13}));
    thinker.LoadLine(0);
    thinker.RemoveFromTray(13);
    // The tray copy goes from 13, end mark, 0 and so on to end mark, 0, 0: the mark moves up one
    // slot and the slot it leaves becomes 0.
    std::array<int, kTrayCopySlots> expected{};
    expected[0] = kEndMark;
    EXPECT_EQ(thinker.TrayCopy(), expected);
}

TEST(Workspace, ExtendingAnEmptySlotGivesALineOfOneMove) {
    CThinker thinker(1);
    // Source 5 is a line slot and target 7 a scratch slot, two separate sets of slots. No position
    // is filled in, as extending a line needs none.
    thinker.ExtendLine(5, 7, 3, 1, 14, 0);
    EXPECT_TRUE(thinker.Line(5).IsEmpty());
    EXPECT_EQ(MovesOf(thinker.Scratch(7)),
              (std::vector<std::tuple<int, int, int, int>>{{3, 1, 14, 0}}));
}

TEST(Workspace, ExtendingCopiesTheSourceMovesInOrderAndLeavesTheSource) {
    CThinker thinker(1);
    MakeLine(thinker, {{1, 0, 9, 0}, {2, 1, 20, 1}});
    thinker.ExtendLine(0, 3, 4, 3, 6, 0);
    const std::vector<std::tuple<int, int, int, int>> source{{1, 0, 9, 0}, {2, 1, 20, 1}};
    EXPECT_EQ(MovesOf(thinker.Line(0)), source);
    EXPECT_EQ(MovesOf(thinker.Scratch(3)), (std::vector<std::tuple<int, int, int, int>>{
                                               {1, 0, 9, 0}, {2, 1, 20, 1}, {4, 3, 6, 0}}));
    // After an extension the slot refers to the move just added, not to the first one.
    EXPECT_EQ(thinker.ScratchCurrent(3).number, 6);
}

TEST(Workspace, AdoptingMovesTheScratchLineIntoTheLineSlotAndEmptiesTheScratch) {
    CThinker thinker(1);
    thinker.ExtendLine(2, 4, 1, 2, 11, 0);
    // Source 4 means line slot 4, which is still empty; the move made above sits in scratch slot
    // 4. That is why the adopted line has one move and not two.
    thinker.ExtendLine(4, 6, 3, 2, 15, 1);
    thinker.FreeLine(6);
    thinker.AdoptScratch(6);
    EXPECT_TRUE(thinker.Scratch(6).IsEmpty());
    EXPECT_EQ(MovesOf(thinker.Line(6)),
              (std::vector<std::tuple<int, int, int, int>>{{3, 2, 15, 1}}));
}

// Extending does not clear its target: the old move stays first, then come the copied source and
// the new move. A caller who wants a fresh line must free the scratch slot beforehand.
TEST(Workspace, ExtendingIntoAScratchSlotThatHoldsALineAppendsToIt) {
    CThinker thinker(1);
    MakeLine(thinker, {{1, 0, 9, 0}});
    thinker.ExtendLine(3, 2, 4, 1, 6, 1);
    thinker.ExtendLine(0, 2, 2, 1, 20, 1);
    EXPECT_EQ(MovesOf(thinker.Scratch(2)), (std::vector<std::tuple<int, int, int, int>>{
                                               {4, 1, 6, 1}, {1, 0, 9, 0}, {2, 1, 20, 1}}));
}

TEST(Workspace, AdoptingIntoALineSlotThatHoldsALineAppendsTheScratchLine) {
    CThinker thinker(1);
    MakeLine(thinker, {{1, 0, 9, 0}});
    // Line slot 3 is empty, so the scratch line holds only the new move. Line slot 0 is
    // deliberately not freed, and adopting therefore joins the two lines.
    thinker.ExtendLine(3, 0, 2, 1, 20, 1);
    thinker.AdoptScratch(0);
    EXPECT_TRUE(thinker.Scratch(0).IsEmpty());
    EXPECT_EQ(MovesOf(thinker.Line(0)),
              (std::vector<std::tuple<int, int, int, int>>{{1, 0, 9, 0}, {2, 1, 20, 1}}));
    // The slot refers to the last move of the joined line, not to the one it referred to before.
    EXPECT_EQ(thinker.LineCurrent(0).number, 20);
}

TEST(Workspace, LinesThatNoSlotHoldsGoBackToThePoolAndTheOthersStay) {
    // Each extension takes a line from the pool and lets the scratch slot's old one go;
    // a few thousand outlast the pool many times over.
    CThinker thinker(1);
    MakeLine(thinker, {{1, 0, 9, 0}, {2, 1, 20, 1}});
    for (int i = 0; i < 5000; ++i) {
        // Needed on each round, since extending a slot that still holds a line would append to it
        // and the line would keep growing.
        thinker.FreeScratch(7);
        thinker.ExtendLine(0, 7, i % kBoardSize, 3, 1 + i % 25, 0);
    }
    EXPECT_EQ(MovesOf(thinker.Line(0)),
              (std::vector<std::tuple<int, int, int, int>>{{1, 0, 9, 0}, {2, 1, 20, 1}}));
    // The last round has i = 4999: the column is 4999 % 5 = 4 and the number 1 + 4999 % 25 = 25.
    // Nothing from earlier rounds may remain.
    EXPECT_EQ(MovesOf(thinker.Scratch(7)), (std::vector<std::tuple<int, int, int, int>>{
                                               {1, 0, 9, 0}, {2, 1, 20, 1}, {4, 3, 25, 0}}));
}

TEST(Workspace, RewindingMakesTheSlotReferToItsFirstMove) {
    CThinker thinker(1);
    MakeLine(thinker, {{1, 0, 9, 0}, {2, 1, 20, 1}});
    EXPECT_EQ(thinker.LineCurrent(0).number, 20);
    thinker.RewindLine(0);
    EXPECT_EQ(thinker.LineCurrent(0).number, 9);
    // Rewinding an empty slot is allowed and leaves it empty.
    thinker.RewindLine(1);
    EXPECT_TRUE(thinker.Line(1).IsEmpty());
    // The source is at its first move now, yet the new line must still end at the added 4.
    // Rewinding the copy then leads to 9, the source's first move.
    thinker.ExtendLine(0, 2, 3, 3, 4, 0);
    EXPECT_EQ(thinker.ScratchCurrent(2).number, 4);
    thinker.RewindScratch(2);
    EXPECT_EQ(thinker.ScratchCurrent(2).number, 9);
}

TEST(Workspace, FreeingEmptiesALineSlot) {
    CThinker thinker(1);
    MakeLine(thinker, {{1, 0, 9, 0}});
    // Gives scratch slot 1 a line of its own, a copy of the 9 and then the 20, so that both kinds
    // of slot hold moves before they are freed.
    thinker.ExtendLine(0, 1, 2, 1, 20, 1);
    thinker.FreeLine(0);
    thinker.FreeScratch(1);
    EXPECT_TRUE(thinker.Line(0).IsEmpty());
    EXPECT_TRUE(thinker.Scratch(1).IsEmpty());
}

} // namespace
