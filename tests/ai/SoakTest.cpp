// Seeded matches in which the computer plays both sides at random levels, checked after every move.
#include "AiFixture.h"
#include "CThinker.h"

#include <gtest/gtest.h>

namespace {

// Every choice must carry the largest tray number that fits some square strictly inside
// its bounds, onto a square that accepts it; the rules then place it.
TEST(Soak, ComputerAlwaysPlacesTheLargestFittingNumberOnASquareThatAcceptsIt) {
    const unsigned seed = SeedFromEnvironment("KAZURO_SOAK_SEED", 1812u);
    const int matches = CountFromEnvironment("KAZURO_SOAK_MATCHES", 2000);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> levels(kMinLevel, kMaxLevel);
    std::uniform_int_distribution<int> roundCounts(kMinRounds, kMaxRounds);
    CGame game;
    int moves = 0;
    for (int match = 0; match < matches; ++match) {
        StartSeededMatch(game, random, levels(random), roundCounts(random));
        do {
            while (!game.IsBoardFull()) {
                const int level = levels(random);
                const int expected = LargestFittingNumber(game);
                const auto [col, row, number] = game.ChooseMove(level);
                ASSERT_EQ(number, expected) << "match " << match << " level " << level;
                ASSERT_TRUE(game.Cell(col, row)->Fits(number))
                    << "match " << match << " level " << level;
                ASSERT_TRUE(game.PlaceOn({col, row, number}));
                ++moves;
            }
        } while (StartNextSeededRound(game, random));
    }
    RecordProperty("moves", moves);
}

} // namespace
