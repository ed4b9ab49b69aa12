// The search's compact board: its scans on both paths, and placing against the whole blocker pass.
#include "AiFixture.h"
#include "BoardScan.h"
#include "CWorkBoard.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A position as the search is given it: numbers, a few blockers and the game's tray, which
// holds some number (as it does whenever the computer has a move) and the end mark.
struct RandomPosition {
    CWorkBoard board;
    // A bit set with one bit per number; the end mark's bit is set from the start, so the mask is
    // never zero.
    std::uint32_t tray = Bit(kEndMark);
    // Numbers that are not on the board, in shuffled order; the tray holds some of them, not
    // necessarily all.
    std::vector<int> unplaced;
};

RandomPosition MakeRandomPosition(std::mt19937& random) {
    std::array<int, kSquareCount> squares;
    std::iota(squares.begin(), squares.end(), 0);
    std::shuffle(squares.begin(), squares.end(), random);
    std::array<int, kEndMark - 1> numbers;
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    const int placed = std::uniform_int_distribution<int>(3, 20)(random);
    const int blockers = std::uniform_int_distribution<int>(0, 4)(random);
    RandomPosition position;
    position.board.Clear();
    // The first shuffled squares take numbers and the rest become blockers, which are occupied
    // squares with number 0. With 3 placed and 2 blockers, indices 0 to 2 get numbers and 3 and 4
    // get blockers. At most 20 + 4 = 24 squares are filled, so one stays empty.
    for (int i = 0; i < placed + blockers; ++i)
        position.board.SetSquare(squares[i], i < placed ? numbers[i] : 0, 0, 0, true);
    position.unplaced.assign(numbers.begin() + placed, numbers.end());
    for (int n : position.unplaced)
        if (random() % 2 == 0)
            position.tray |= Bit(n);
    // Guarantees a number in the tray even when every draw above left its number out; setting a
    // bit twice changes nothing.
    position.tray |= Bit(position.unplaced.front());
    return position;
}

TEST(WorkBoard, PlacingANumberGivesTheBoardThePassGivesWithThatNumberOnThePosition) {
    std::mt19937 random(SeedFromEnvironment("KAZURO_BOARD_SEED", 2718u));
    int placements = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const RandomPosition position = MakeRandomPosition(random);
        CWorkBoard passed = position.board;
        passed.UpdateBlockers(position.tray);
        for (int square = 0; square < kSquareCount; ++square) {
            // Squares the pass has just closed count as occupied too, so a number is placed only
            // where the pass left the board open.
            if (!passed.IsEmpty(square))
                continue;
            // Drawn without regard to the tray or the square's bounds, so the two ways must also
            // agree for a number that would not fit.
            const int number = position.unplaced[random() % position.unplaced.size()];
            CWorkBoard placed = passed;
            placed.Place(square, number, position.tray);
            // Starts again from the board before the pass: the blockers in the expected board then
            // come from one pass made with the number already there. Both ways get the same tray
            // mask, which may still contain the number.
            CWorkBoard replayed = position.board;
            replayed.Attach(square, number);
            replayed.UpdateBlockers(position.tray);
            ASSERT_EQ(placed, replayed)
                << "trial " << trial << ", " << number << " on square " << square;
            ++placements;
        }
    }
    RecordProperty("placements", placements);
}

#if defined(__SSE2__)
TEST(BoardScan, Sse2ScansGiveWhatThePortableScansGive) {
    std::mt19937 random(SeedFromEnvironment("KAZURO_SCAN_SEED", 1414u));
    std::uniform_int_distribution<int> bound(0, kEndMark);
    for (int trial = 0; trial < 5000; ++trial) {
        board_scan::Bytes lower{}, upper{};
        board_scan::Words fits{};
        for (int square = 0; square < kSquareCount; ++square) {
            // The bounds are drawn independently, so lower may exceed upper; both scans must agree
            // on such pairs as well.
            lower[square] = static_cast<std::uint8_t>(bound(random));
            upper[square] = static_cast<std::uint8_t>(bound(random));
            fits[square] = static_cast<std::uint32_t>(random());
        }
        ASSERT_EQ(board_scan::sse2::Fitting(fits), board_scan::portable::Fitting(fits));
        // Runs over 0 and the end mark too, the values that stand for open bounds.
        for (int number = 0; number <= kEndMark; ++number)
            ASSERT_EQ(board_scan::sse2::Accepting(lower, upper, number),
                      board_scan::portable::Accepting(lower, upper, number))
                << "trial " << trial << ", number " << number;
    }
}
#endif

} // namespace
