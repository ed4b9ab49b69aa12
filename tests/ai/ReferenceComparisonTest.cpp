// The workspace against a plain transcription of the search: same choice, lines and scores.
#include "AiFixture.h"
#include "CThinker.h"
#include "ReferenceThinker.h"

#include <gtest/gtest.h>

namespace {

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

INSTANTIATE_TEST_SUITE_P(EveryLevel, ReferenceComparison, testing::Range(kMinLevel, kMaxLevel + 1));

} // namespace
