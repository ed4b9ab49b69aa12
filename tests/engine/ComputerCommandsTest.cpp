// The engine's think and genmove: the computer's choice answered, placed, or refused.
#include "CEngine.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A function that returns a value cannot use gtest's fatal ASSERT macros, so a line that fails to
// split is recorded as a failure and the command is executed all the same.
std::string Ask(CEngine& engine, const std::string& line) {
    CommandLine command;
    EXPECT_TRUE(SplitLine(line, command)) << line;
    return engine.Execute(command);
}

// The leading space lets the deal be appended straight to a new_match command. ChoiceOnTheDeal
// repeats these nine seeds as numbers, so the two must change together.
const std::string kDeal = " 10 3 17 8 25 1 12 20 5";

// Number first, then column and row: 24 on column 1, row 2 gives "= 24 1 2".
std::string Answer(const Move& move) {
    return "= " + std::to_string(move.number) + " " + std::to_string(move.col) + " " +
           std::to_string(move.row);
}

// The choice at a level of a game dealt kDeal.
Move ChoiceOnTheDeal(int level) {
    // Asks a CGame directly, without the engine's commands, so the tests compare the engine's
    // answer with a choice that never passed through its parsing.
    CGame game;
    game.NewMatch(level, 1, 0);
    game.GiveSeeds({10, 3, 17, 8, 25, 1, 12, 20, 5});
    game.NextRound();
    game.StartRound();
    return game.ChooseMove(level);
}

TEST(ComputerCommands, ThinkAnswersTheChoiceAtTheMatchsOrTheGivenLevelAndPlacesNothing) {
    for (int level = kMinLevel; level <= kMasterLevel; ++level) {
        CEngine engine;
        ASSERT_EQ(Ask(engine, "new_match 2 1" + kDeal), "=");
        const std::string before = Ask(engine, "show");
        EXPECT_EQ(Ask(engine, "think " + std::to_string(level)), Answer(ChoiceOnTheDeal(level)));
        // Asked after a think with its own level, this shows that a given level holds for one
        // command and the match stays at 2.
        EXPECT_EQ(Ask(engine, "think"), Answer(ChoiceOnTheDeal(2)));
        // A plus sign and a leading zero are accepted: "+03" reads as 3.
        EXPECT_EQ(Ask(engine, "think +0" + std::to_string(level)), Answer(ChoiceOnTheDeal(level)));
        EXPECT_EQ(Ask(engine, "show"), before) << "think changed the match";
    }
}

TEST(ComputerCommands, GenmoveAnswersTheChoiceAndPlacesItForTheSideToMove) {
    for (int level : {3, kMasterLevel}) {
        CEngine engine;
        ASSERT_EQ(Ask(engine, "new_match " + std::to_string(level) + " 1" + kDeal), "=");
        const Move choice = ChoiceOnTheDeal(level);
        EXPECT_EQ(Ask(engine, "genmove"), Answer(choice));
        EXPECT_EQ(engine.Game().Cell(choice.col, choice.row)->m_number, choice.number);
        // TrayHolds takes no game, so the tray is not the engine's own; the expected choice is
        // therefore worked out before genmove, not between it and this check.
        EXPECT_FALSE(TrayHolds(choice.number));
        EXPECT_EQ(engine.Game().Player(), 1);
        // Side 0 moved first from a score of nothing, so its running score is just the number
        // placed.
        EXPECT_EQ(engine.Game().Scores()->m_running[0], choice.number);
    }
}

TEST(ComputerCommands, TwoPersonMatchNeedsAGivenLevelAndKeepsItsOwn) {
    CEngine engine;
    ASSERT_EQ(Ask(engine, "new_match 0 1" + kDeal), "=");
    EXPECT_EQ(Ask(engine, "think"), "? think: the match is between two persons; give LEVEL 1 to 5");
    EXPECT_EQ(Ask(engine, "genmove 3").substr(0, 2), "= ");
    EXPECT_EQ(engine.Game().Level(), 0);
    EXPECT_EQ(engine.Game().Player(), 1);
}

struct RefusalCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* args;
    const char* message;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RefusalCase.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << "LEVEL " << c.args;
}

class ComputerRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(ComputerRefusals, WrongLevelsAreRefusedAndChangeNothing) {
    CEngine engine;
    ASSERT_EQ(Ask(engine, "new_match 1 1" + kDeal), "=");
    const std::string before = Ask(engine, "show");
    for (const std::string command : {"think", "genmove"})
        EXPECT_EQ(Ask(engine, command + " " + GetParam().args),
                  "? " + command + ": " + GetParam().message);
    // One comparison covers both commands, as they ran on the same engine.
    EXPECT_EQ(Ask(engine, "show"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ComputerRefusals,
    testing::Values(RefusalCase{"LevelZero", "0", "LEVEL must be 1 to 5, got 0"},
                    RefusalCase{"LevelSix", "6", "LEVEL must be 1 to 5, got 6"},
                    RefusalCase{"NegativeLevel", "-1", "LEVEL must be 1 to 5, got -1"},
                    RefusalCase{"Fraction", "1.0", "LEVEL is not a number: 1.0"},
                    RefusalCase{"TooLarge", "99999999999", "LEVEL is not a number: 99999999999"},
                    RefusalCase{"TwoArguments", "1 2",
                                "expected at most 1 argument, got 2 arguments"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(ComputerCommands, NoRoundInPlayIsRefused) {
    CEngine engine;
    EXPECT_EQ(Ask(engine, "think 1"), "? think: no match has been set up");
    ASSERT_EQ(Ask(engine, "new_match 1 1" + kDeal), "=");
    // The ASSERT also ends the loop: a refused genmove would leave the board unfilled and repeat
    // forever.
    while (!engine.Game().IsBoardFull())
        ASSERT_EQ(Ask(engine, "genmove 1").substr(0, 2), "= ");
    EXPECT_EQ(Ask(engine, "genmove"), "? genmove: the board is full");
}

TEST(ComputerCommands, EngineThinksAndPlaysOnTheProtocolsExampleDeal) {
    // 24 is the largest number that fits: (1,2) between 3 and 25, (3,2) between 25 and
    // 20. Either way the reply is 23 on the other square, so both lines score 24 - 23 = 1
    // at level 1 and the square first in column order, (1,2), is chosen.
    CEngine engine;
    EXPECT_EQ(Ask(engine, "new_match 1 2" + kDeal), "=");
    EXPECT_EQ(Ask(engine, "think"), "= 24 1 2");
    // Zero marks an empty square: think has placed nothing.
    EXPECT_EQ(engine.Game().Cell(1, 2)->m_number, 0);
    EXPECT_EQ(Ask(engine, "genmove"), "= 24 1 2");
    EXPECT_EQ(engine.Game().Cell(1, 2)->m_number, 24);
    // 23 then fits (2,1), (2,3) and (3,2); after each, 22 fits another: all score 1.
    EXPECT_EQ(Ask(engine, "think 1"), "= 23 2 1");
}

} // namespace
