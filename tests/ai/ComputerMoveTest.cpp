// The game's computer move and the engine's think and genmove: choice, target point, placement.
#include "AiFixture.h"
#include "CEngine.h"
#include "CThinker.h"
#include "ComputerCommands.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Target {
    int number, x, y;
    bool operator==(const Target&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Target& t) {
    return out << t.number << " to (" << t.x << "," << t.y << ")";
}

Target ComputerMove(CGame& game, int level) {
    Target target{0, 0, 0};
    game.ComputerMove(level, target.number, target.x, target.y);
    return target;
}

// The choice of a workspace filled from the game by hand.
Target SearchedTarget(const CGame& game, int level) {
    CThinker thinker(level);
    Fill(thinker, PositionOf(game));
    int col = -1, row = -1, number = 0;
    thinker.Search(col, row, number);
    return {number, 133 + 35 * col, 92 + 35 * row};
}

TEST(ComputerMove, TargetIsTheCentreOfTheChosenSquaresTile) {
    std::mt19937 random(4);
    CGame game;
    for (int match = 0; match < 6; ++match) {
        StartSeededMatch(game, random, 1 + match % 4, 1);
        while (!game.IsBoardFull()) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level)
                ASSERT_EQ(ComputerMove(game, level), SearchedTarget(game, level));
            PlayRandomMove(game, random);
        }
    }
}

TEST(ComputerMove, MatchLevelIsTheDefault) {
    std::mt19937 random(8);
    CGame game;
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
        StartSeededMatch(game, random, level, 1);
        for (int move = 0; move < 5; ++move)
            PlayRandomMove(game, random);
        Target target{0, 0, 0};
        game.ComputerMove(target.number, target.x, target.y);
        EXPECT_EQ(target, ComputerMove(game, level));
    }
}

TEST(ComputerMove, SamePositionTwiceGivesTheSameMoveAndLeavesTheGameAsItWas) {
    std::mt19937 random(15);
    CGame game;
    StartSeededMatch(game, random, 4, 1);
    while (!game.IsBoardFull()) {
        const Position before = PositionOf(game);
        const Target first = ComputerMove(game, 4);
        const Target second = ComputerMove(game, 4);
        EXPECT_EQ(first, second);
        const Position after = PositionOf(game);
        EXPECT_EQ(after.number, before.number);
        EXPECT_EQ(after.occupied, before.occupied);
        EXPECT_EQ(after.tray, before.tray);
        PlayRandomMove(game, random);
    }
}

std::vector<std::string> Args(std::initializer_list<const char*> args) {
    return {args.begin(), args.end()};
}

std::string Expected(const Target& target) {
    int col = 0, row = 0;
    EXPECT_TRUE(CGame::PixelToSquare(target.x, target.y, col, row));
    std::ostringstream out;
    out << "= " << target.number << ' ' << col << ' ' << row;
    return out.str();
}

TEST(ComputerCommands, ThinkAnswersTheChoiceAndPlacesNothing) {
    std::mt19937 random(16);
    CGame game;
    StartSeededMatch(game, random, 2, 1);
    const Position before = PositionOf(game);
    EXPECT_EQ(Think(game, {}), Expected(ComputerMove(game, 2)));
    EXPECT_EQ(Think(game, Args({"4"})), Expected(ComputerMove(game, 4)));
    EXPECT_EQ(Think(game, Args({"+01"})), Expected(ComputerMove(game, 1)));
    EXPECT_EQ(PositionOf(game).tray, before.tray);
    EXPECT_EQ(game.Level(), 2);
    EXPECT_EQ(game.Player(), 0);
}

TEST(ComputerCommands, GenmoveAnswersTheChoiceAndPlacesItForTheSideToMove) {
    std::mt19937 random(23);
    CGame game;
    StartSeededMatch(game, random, 3, 1);
    const Target target = ComputerMove(game, 3);
    EXPECT_EQ(GenMove(game, {}), Expected(target));
    int col = 0, row = 0;
    CGame::PixelToSquare(target.x, target.y, col, row);
    EXPECT_EQ(game.Cell(col, row)->m_number, target.number);
    EXPECT_FALSE(TrayHolds(target.number));
    EXPECT_EQ(game.Player(), 1);
    EXPECT_EQ(game.Scores()->m_running[0], target.number);
}

TEST(ComputerCommands, TwoPersonMatchNeedsAGivenLevelAndKeepsItsOwn) {
    std::mt19937 random(42);
    CGame game;
    StartSeededMatch(game, random, 0, 1);
    EXPECT_EQ(Think(game, {}), "? think: the match is between two persons; give LEVEL 1 to 4");
    EXPECT_EQ(GenMove(game, Args({"3"})).substr(0, 2), "= ");
    EXPECT_EQ(game.Level(), 0);
    EXPECT_EQ(game.Player(), 1);
}

struct RefusalCase {
    std::vector<std::string> args;
    std::string message;
};

class ThinkRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(ThinkRefusals, WrongLevelsAreRefusedAndChangeNothing) {
    std::mt19937 random(5);
    CGame game;
    StartSeededMatch(game, random, 1, 1);
    const Position before = PositionOf(game);
    EXPECT_EQ(Think(game, GetParam().args), "? think: " + GetParam().message);
    EXPECT_EQ(GenMove(game, GetParam().args), "? genmove: " + GetParam().message);
    EXPECT_EQ(PositionOf(game).tray, before.tray);
    EXPECT_EQ(game.Player(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ThinkRefusals,
    testing::Values(RefusalCase{{"0"}, "LEVEL must be 1 to 4, got 0"},
                    RefusalCase{{"5"}, "LEVEL must be 1 to 4, got 5"},
                    RefusalCase{{"-1"}, "LEVEL must be 1 to 4, got -1"},
                    RefusalCase{{"1.0"}, "LEVEL is not a number: 1.0"},
                    RefusalCase{{"99999999999"}, "LEVEL is not a number: 99999999999"},
                    RefusalCase{{"1", "2"}, "expected at most 1 argument, got 2 arguments"}));

TEST(ComputerCommands, NoRoundInPlayIsRefused) {
    CGame game;
    EXPECT_EQ(Think(game, Args({"1"})), "? think: no match has been set up");
    std::mt19937 random(9);
    StartSeededMatch(game, random, 1, 1);
    while (!game.IsBoardFull())
        PlayRandomMove(game, random);
    EXPECT_EQ(GenMove(game, {}), "? genmove: the board is full");
}

std::string Respond(CEngine& engine, const std::string& line) {
    CommandLine command;
    EXPECT_TRUE(SplitLine(line, command));
    return engine.Execute(command);
}

TEST(ComputerCommands, EngineThinksAndPlaysOnTheProtocolsExampleDeal) {
    // 24 is the largest number that fits: (1,2) between 3 and 25, (3,2) between 25 and
    // 20. Either way the reply is 23 on the other square, so both lines score 24 - 23 = 1
    // at level 1 and the square first in column order, (1,2), is chosen.
    CEngine engine;
    EXPECT_EQ(Respond(engine, "new_match 1 2 10 3 17 8 25 1 12 20 5"), "=");
    EXPECT_EQ(Respond(engine, "think"), "= 24 1 2");
    EXPECT_EQ(engine.Game().Cell(1, 2)->m_number, 0);
    EXPECT_EQ(Respond(engine, "genmove"), "= 24 1 2");
    EXPECT_EQ(engine.Game().Cell(1, 2)->m_number, 24);
    // 23 then fits (2,1), (2,3) and (3,2); after each, 22 fits another: all score 1.
    EXPECT_EQ(Respond(engine, "think 1"), "= 23 2 1");
    EXPECT_EQ(Respond(engine, "think 1 2"),
              "? think: expected at most 1 argument, got 2 arguments");
}

} // namespace
