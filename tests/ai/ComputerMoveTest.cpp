// The game's computer move: the choice at a level, its target point, and a game left untouched.
#include "AiFixture.h"
#include "CThinker.h"

#include "MovePrinter.h"

#include <gtest/gtest.h>

namespace {

// The choice of a workspace filled from the game by hand.
Move SearchedMove(const CGame& game, int level) {
    // A new thinker for every call, so no lines from an earlier search or level can sway this one.
    CThinker thinker(level);
    Fill(thinker, PositionOf(game));
    return thinker.Search();
}

TEST(ComputerMove, TheGamesChoiceIsTheSearchOfItsPosition) {
    std::mt19937 random(4);
    CGame game;
    for (int match = 0; match < 6; ++match) {
        // The third argument runs through 1, 2, 3, 4, 1, 2 over the six matches.
        StartSeededMatch(game, random, 1 + match % 4, 1);
        while (!game.IsBoardFull()) {
            // Each position is searched at every level, not only the level the match was started
            // at. Nothing is played until the inner loop ends, so all levels are compared on the
            // same position.
            for (int level = kMinLevel; level <= kMaxLevel; ++level)
                ASSERT_EQ(game.ChooseMove(level), SearchedMove(game, level));
            PlayRandomMove(game, random);
        }
    }
}

TEST(ComputerMove, TargetIsTheCentreOfTheSquareChosenAtTheMatchsLevel) {
    std::mt19937 random(8);
    CGame game;
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
        StartSeededMatch(game, random, level, 1);
        for (int move = 0; move < 5; ++move)
            PlayRandomMove(game, random);
        int number = 0, x = 0, y = 0;
        game.ComputerMove(number, x, y);
        // Asked after ComputerMove on purpose: the two agree only if ComputerMove reported its
        // move without placing it.
        const Move choice = game.ChooseMove(level);
        EXPECT_EQ(number, choice.number);
        // Squares lie 35 apart, so column 2 gives x = 133 + 70 = 203, and row 3 gives y = 92 + 105
        // = 197.
        EXPECT_EQ(x, 133 + 35 * choice.col);
        EXPECT_EQ(y, 92 + 35 * choice.row);
    }
}

TEST(ComputerMove, SamePositionTwiceGivesTheSameMoveAndLeavesTheGameAsItWas) {
    std::mt19937 random(15);
    CGame game;
    StartSeededMatch(game, random, 4, 1);
    while (!game.IsBoardFull()) {
        // Copied before both searches and compared after them, so a change made by either one
        // shows.
        const Position before = PositionOf(game);
        const Move first = game.ChooseMove(4);
        const Move second = game.ChooseMove(4);
        EXPECT_EQ(first, second);
        const Position after = PositionOf(game);
        EXPECT_EQ(after.number, before.number);
        EXPECT_EQ(after.occupied, before.occupied);
        EXPECT_EQ(after.tray, before.tray);
        PlayRandomMove(game, random);
    }
}

} // namespace
