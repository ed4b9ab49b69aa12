// The computer's choices in long seeded self-play, at every level, against the recorded ones.
#include "ChoiceRecord.h"
#include "AiFixture.h"
#include "ReferenceThinker.h"

#include "MovePrinter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Replays the recorded self-play with the present search and compares one digest per block. Only
// when a digest differs does FirstDifference replay the game again and ask CReferenceThinker about
// each position of that block, to name the position and level. Both replays use SearchChoice and
// the record's seed, so they pass through the same positions.
Move SearchChoice(CGame& game, int level) {
    return game.ChooseMove(level);
}

// Prints rows first with "." and "*", the notation ParseBoard reads, so a failing board can be
// copied into a test of its own. The tray is not included.
std::string BoardText(const CGame& game) {
    std::ostringstream text;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const CCell& square = *game.Cell(col, row);
            text << ' '
                 << (square.IsEmpty()       ? "."
                     : square.m_number == 0 ? "*"
                                            : std::to_string(square.m_number));
        }
        text << '\n';
    }
    return text.str();
}

// Replays the self-play to the block whose digest differs and finds the first choice in it
// that differs from the plain transcription's, with which the search that made the record
// agreed line by line.
std::string FirstDifference(const ChoiceRecord& record, int block) {
    std::string found;
    // Each position follows from the moves before it, so the replay has to start at the first one.
    // For block 2 with 100 positions a block it plays 300 and compares those from 200 to 299.
    PlayChoiceSelfPlay(
        record.seed, (block + 1) * record.block, SearchChoice,
        [&](int index, const CGame& game, const LevelChoices& choices) {
            // Once a difference is found, the remaining positions are still played but no longer
            // compared.
            if (index < block * record.block || !found.empty())
                return;
            for (int level = kMinLevel; level <= kMaxLevel && found.empty(); ++level) {
                const Move plain = CReferenceThinker::Choose(game, level);
                if (plain == choices[level - 1])
                    continue;
                std::ostringstream text;
                text << "position " << index << ", level " << level << ": the search chooses "
                     << testing::PrintToString(choices[level - 1]) << ", the plain transcription "
                     << testing::PrintToString(plain) << "\n"
                     << BoardText(game);
                found = text.str();
            }
        });
    // With nothing found, the search agrees with the transcription although its digest differs
    // from the record.
    return found.empty() ? "every choice of the block agrees with the plain transcription" : found;
}

TEST(Choices, EveryLevelChoosesAsRecordedThroughoutLongSeededSelfPlay) {
    const ChoiceRecord record = ReadChoiceRecord(KAZURO_CHOICE_RECORD);
    const int wanted = CountFromEnvironment("KAZURO_CHOICE_POSITIONS", KAZURO_CHOICE_POSITIONS);
    // Only whole blocks can be compared: with blocks of 100, a wish for 250 positions gives two
    // blocks and a wish for 50 still gives one. The record's length is the upper limit.
    const int blocks =
        std::min(static_cast<int>(record.digests.size()), std::max(1, wanted / record.block));
    const std::vector<std::uint64_t> digests =
        ChoiceDigests(record.seed, blocks * record.block, record.block, SearchChoice);
    // Checked first so that the indexing below stays in range.
    ASSERT_EQ(static_cast<int>(digests.size()), blocks);
    // The message is built only when the comparison fails, so a passing run does not pay for the
    // second replay. Stopping at the first differing block makes sense because a changed choice
    // can alter the later positions too.
    for (int block = 0; block < blocks; ++block)
        ASSERT_EQ(digests[block], record.digests[block])
            << "block " << block << " of " << record.block << " positions differs; "
            << FirstDifference(record, block);
    RecordProperty("positions", blocks * record.block);
}

} // namespace
