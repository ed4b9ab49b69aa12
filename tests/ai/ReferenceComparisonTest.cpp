// The workspace against a plain transcription of the search: same choice, lines and scores.
#include "AiFixture.h"
#include "CThinker.h"
#include "ReferenceThinker.h"

#include <gtest/gtest.h>

namespace {

std::string LevelName(const testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

// Every line slot, every score and every recorded first move must agree, not only the
// choice: a difference deep in the lines would show up in some other position.
void ExpectSameSearch(const Position& position, int level) {
    CThinker thinker(level);
    CReferenceThinker reference(level);
    Fill(thinker, position);
    Fill(reference, position);
    const auto [col, row, number] = thinker.Search();
    int refCol = -1, refRow = -1, refNumber = -1;
    reference.Search(refCol, refRow, refNumber);
    ASSERT_EQ(std::make_tuple(number, col, row), std::make_tuple(refNumber, refCol, refRow));

    ASSERT_EQ(thinker.TriedCount(), static_cast<int>(reference.Tried().size()));
    for (int i = 0; i < thinker.TriedCount(); ++i) {
        ASSERT_EQ(thinker.TriedScore(i), reference.TriedScores()[i]) << "repetition " << i;
        ASSERT_EQ(thinker.Tried(i).col, reference.Tried()[i].col) << "repetition " << i;
        ASSERT_EQ(thinker.Tried(i).row, reference.Tried()[i].row) << "repetition " << i;
    }
    for (int slot = 0; slot < kLineSlots; ++slot) {
        ASSERT_EQ(thinker.LineScore(slot), reference.LineScore(slot)) << "slot " << slot;
        const CLine& line = thinker.Line(slot);
        const std::vector<HistoryEntry> moves = reference.LineMoves(slot);
        ASSERT_EQ(line.Length(), static_cast<int>(moves.size())) << "slot " << slot;
        for (int i = 0; i < line.Length(); ++i) {
            const LineMove& move = line.Move(i);
            ASSERT_EQ(
                std::make_tuple(int{move.col}, int{move.row}, int{move.number}, int{move.player}),
                std::make_tuple(moves[i].col, moves[i].row, moves[i].number, moves[i].player))
                << "slot " << slot << " move " << i;
        }
    }
}

TEST(TriedMoves, RepetitionsWithEqualScoresKeepTheEarliestMove) {
    // From self-play at level 2: every repetition's best line scores below 0, so all ten
    // run, and the first two end equal with different squares.
    const Position position = ParseBoard("18 16 13 . 20 "
                                         "17 . 12 . . "
                                         "3 . 6 * 11 "
                                         "9 * 7 25 * "
                                         "10 15 19 . 8",
                                         {1, 2, 4, 5, 14, 21, 22, 23, 24});
    CThinker thinker(2);
    Fill(thinker, position);
    const Move choice = thinker.Search();
    ASSERT_EQ(thinker.TriedCount(), 10);
    EXPECT_EQ(thinker.TriedScore(0), thinker.TriedScore(1));
    EXPECT_NE(std::make_pair(thinker.Tried(0).col, thinker.Tried(0).row),
              std::make_pair(thinker.Tried(1).col, thinker.Tried(1).row));
    for (int i = 2; i < thinker.TriedCount(); ++i)
        EXPECT_LE(thinker.TriedScore(i), thinker.TriedScore(0));
    EXPECT_EQ(std::make_pair(choice.col, choice.row),
              std::make_pair(int{thinker.Tried(0).col}, int{thinker.Tried(0).row}));
    ExpectSameSearch(position, 2);
}

std::vector<HistoryEntry> MovesOf(const CLine& line) {
    std::vector<HistoryEntry> moves;
    for (int i = 0; i < line.Length(); ++i) {
        const LineMove& move = line.Move(i);
        moves.push_back({move.col, move.row, move.number, move.player, nullptr, nullptr});
    }
    return moves;
}

// The board each line carries, made move by move from its source's, against the board
// the plain transcription rebuilds from the position for the same moves: every square's
// piece and number, every empty square's bounds, and the tray copy.
void ExpectSameBoards(const Position& position, CThinker& thinker) {
    CReferenceThinker reference(1);
    Fill(reference, position);
    for (int slot = 0; slot < kLineSlots; ++slot) {
        if (slot > 0 && &thinker.Line(slot) == &thinker.Line(slot - 1))
            continue;
        thinker.LoadLine(slot);
        reference.LoadMoves(MovesOf(thinker.Line(slot)));
        for (int col = 0; col < kBoardSize; ++col)
            for (int row = 0; row < kBoardSize; ++row) {
                const CCell square = thinker.WorkCell(col, row);
                const CCell& expected = reference.WorkCell(col, row);
                ASSERT_EQ(square.IsEmpty(), expected.IsEmpty())
                    << "slot " << slot << " square " << col << "," << row;
                ASSERT_EQ(square.m_number, expected.m_number)
                    << "slot " << slot << " square " << col << "," << row;
                if (square.IsEmpty()) {
                    ASSERT_EQ(std::make_pair(square.m_lower, square.m_upper),
                              std::make_pair(expected.m_lower, expected.m_upper))
                        << "slot " << slot << " square " << col << "," << row;
                }
            }
        const std::array<int, kTrayCopySlots> tray = thinker.TrayCopy();
        ASSERT_TRUE(std::equal(tray.begin(), tray.end(), reference.TrayCopy())) << "slot " << slot;
    }
}

TEST(CarriedBoards, EveryLineLoadsTheBoardThePlainTranscriptionRebuildsForItsMoves) {
    const std::vector<Position> positions = SelfPlayPositions(31, 60);
    for (int level = kMinLevel; level <= kMaxLevel; ++level)
        for (std::size_t i = 0; i < positions.size(); ++i) {
            SCOPED_TRACE("level " + std::to_string(level) + ", position " + std::to_string(i));
            CThinker thinker(level);
            Fill(thinker, positions[i]);
            thinker.Search();
            ExpectSameBoards(positions[i], thinker);
            if (HasFatalFailure())
                return;
        }
}

TEST(CarriedBoards, LinesOverATrayWithNoNumberAreRebuiltFromThePosition) {
    // Nothing can be placed, so the carried placement does not apply; the lines a caller
    // makes all the same are replayed on the position, as the plain transcription does.
    Position position = ParseBoard("7 . 8 . 12 "
                                   ". . . . . "
                                   "3 . 25 . 20 "
                                   ". . . . . "
                                   "17 . 1 . 5");
    position.tray = {kEndMark};
    CThinker thinker(1);
    Fill(thinker, position);
    thinker.LoadLine(0);
    thinker.ExtendLine(0, 0, 1, 1, 9, 0);
    thinker.FreeLine(0);
    thinker.AdoptScratch(0);
    thinker.ExtendLine(0, 1, 3, 1, 2, 1);
    thinker.FreeLine(1);
    thinker.AdoptScratch(1);
    ExpectSameBoards(position, thinker);
}

// A repetition that ends with the slots as the one before ended is the last one run; the
// rest are recorded as it would record them. The plain transcription runs them all.
class RepetitionCycles : public testing::TestWithParam<int> {};

TEST_P(RepetitionCycles, RepetitionsRecordedWithoutRunningMatchTheOnesRun) {
    const int level = GetParam();
    constexpr int kWanted = 12;
    int leftOut = 0;
    for (const Position& position : SelfPlayPositions(5, 600)) {
        CThinker thinker(level);
        Fill(thinker, position);
        thinker.Search();
        if (thinker.PliesRun() == level * thinker.TriedCount())
            continue;
        ExpectSameSearch(position, level);
        if (HasFatalFailure() || ++leftOut == kWanted)
            break;
    }
    EXPECT_EQ(leftOut, kWanted) << "too few positions with repetitions left out";
}

// In self-play at level 1 no repetition ends as the one before did.
INSTANTIATE_TEST_SUITE_P(LevelsTwoToFour, RepetitionCycles, testing::Range(2, kMaxLevel + 1),
                         LevelName);

class ReferenceComparison : public testing::TestWithParam<int> {};

TEST_P(ReferenceComparison, WorkspaceSearchesExactlyLikeThePlainTranscription) {
    const int level = GetParam();
    const unsigned seed = SeedFromEnvironment("KAZURO_REFERENCE_SEED", 20261218u + level);
    const int count = CountFromEnvironment("KAZURO_REFERENCE_POSITIONS", 200);
    const std::vector<Position> positions = SelfPlayPositions(seed, count);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        ExpectSameSearch(positions[i], level);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ReferenceComparison, testing::Range(kMinLevel, kMaxLevel + 1),
                         LevelName);

} // namespace
