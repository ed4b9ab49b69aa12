// The rank and password a margin earns, and the text of the result box.
#include "ResultGrade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// One row of the table: a margin, the rank it must earn and the index into kPasswords it must
// pick.
struct GradeCase {
    int margin;
    const char* rank;
    int passwordEntry;
};

TEST(ResultGrade, RanksAndPasswordEntriesFollowTheMarginInStepsOfTwentyAndFour) {
    // The rows sit on both sides of each boundary. 19 is still D with 19 / 4 = 4 pluses, and 20
    // starts C. Above 100 the rank stays S and counts on from 80: 100 gives (100 - 80) / 4 = 5
    // written-out pluses, 104 gives "S+6" and 300 gives "S+55". The password entry stops at 30.
    const GradeCase cases[] = {
        {0, "D", 0},         {3, "D", 0},         {4, "D+", 1},      {19, "D++++", 4},
        {20, "C", 5},        {39, "C++++", 9},    {40, "B", 10},     {45, "B+", 11},
        {60, "A", 15},       {79, "A++++", 19},   {80, "S", 20},     {99, "S++++", 24},
        {100, "S+++++", 25}, {103, "S+++++", 25}, {104, "S+6", 26},  {119, "S+9", 29},
        {120, "S+10", 30},   {123, "S+10", 30},   {124, "S+11", 30}, {300, "S+55", 30},
    };
    for (const GradeCase& c : cases) {
        EXPECT_EQ(RankFor(c.margin), c.rank) << "margin " << c.margin;
        EXPECT_EQ(PasswordFor(c.margin), kPasswords[c.passwordEntry]) << "margin " << c.margin;
    }
}

TEST(ResultGrade, EveryStepOfFourPointsBelowOneHundredTwentyHasItsOwnPassword) {
    std::set<std::string> seen;
    // The last margin is 120, so 0, 4, ... 120 make 31 steps. Adding 3 reaches the last margin of
    // the same step, 123 for the final one.
    for (int margin = 0; margin < 124; margin += 4) {
        seen.insert(PasswordFor(margin));
        EXPECT_EQ(PasswordFor(margin + 3), PasswordFor(margin)) << "margin " << margin;
    }
    // A set drops duplicates, so a password shared by two steps would make it smaller than 31.
    EXPECT_EQ(seen.size(), 31u);
}

TEST(ResultGrade, PasswordsAreThirtyOneDifferentWordsOfSevenLowercaseLetters) {
    // The views point into kPasswords and copy no text. A repeated word would leave the set
    // smaller than the table.
    std::set<std::string_view> different(kPasswords.begin(), kPasswords.end());
    EXPECT_EQ(different.size(), kPasswords.size());
    for (std::string_view word : kPasswords) {
        EXPECT_EQ(word.size(), 7u) << word;
        EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
            return c >= 'a' && c <= 'z';
        })) << word;
    }
}

TEST(ResultGrade, TextShowsThePersonsTotalThenTheComputersThenTheirDifference) {
    EXPECT_EQ(ResultText(250, 205),
              "SCORE : 250 - 205 = 45\n\nRANK : B+\n\nPASSWORD : " + std::string(kPasswords[11]));
}

TEST(ResultGrade, DrawnMatchShowsTheSameTotalTwiceRankDAndTheFirstPassword) {
    EXPECT_EQ(ResultText(180, 180),
              "SCORE : 180 - 180 = 0\n\nRANK : D\n\nPASSWORD : " + std::string(kPasswords[0]));
}

} // namespace
