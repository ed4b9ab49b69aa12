// The engine's protocol: responses, seeds, the show and bounds outputs, and bad lines.
#include "CEngine.h"
#include "EngineSession.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Runs a whole session on the given text and returns what it wrote. In this output an empty line
// closes each response, so the texts expected from it end in "\n\n".
std::string Session(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    RunEngineSession(in, out);
    return out.str();
}

// Puts one line through SplitLine and Execute without the session loop, so the response comes back
// without the empty line that closes it in a session. The line has to hold a command: the check
// fails if SplitLine finds none.
std::string Ask(CEngine& engine, const std::string& line) {
    CommandLine command;
    EXPECT_TRUE(SplitLine(line, command)) << line;
    return engine.Execute(command);
}

// Level 1, two rounds, then nine seeds that fill the even columns from top to bottom: 10 3 17 go
// to column 0, 8 25 1 to column 2 and 12 20 5 to column 4. The top row therefore reads 10 . 8 .
// 12.
const char* const kExampleMatch = "new_match 1 2 10 3 17 8 25 1 12 20 5";

// Plays the side to move's first legal move: squares column by column.
void PlayFirstLegal(CEngine& engine) {
    const std::vector<Move> moves = engine.Game().LegalMoves();
    // A failing ASSERT only leaves this helper, not the test that called it, so callers that loop
    // have to ask for a fatal failure themselves.
    ASSERT_FALSE(moves.empty()) << "no legal move";
    const auto [col, row, number] = moves.front();
    const std::string square = std::to_string(col) + " " + std::to_string(row);
    ASSERT_EQ(Ask(engine, "place " + square + " " + std::to_string(number)),
              "= " + std::to_string(number) + " " + square);
}

void PlayOutRound(CEngine& engine) {
    // The second condition ends the loop once PlayFirstLegal has failed. The board might then
    // never fill up, and the loop would go on for good.
    while (!engine.Game().IsBoardFull() && !::testing::Test::HasFatalFailure())
        PlayFirstLegal(engine);
}

} // namespace

TEST(Engine, ReproducesTheProtocolExample) {
    // The empty line between the two commands gets no response. The 16 numbers in the expected
    // tray are those of 1 to 25 that the nine seeds leave over.
    const std::string input = std::string(kExampleMatch) + "\n\nshow\n";
    EXPECT_EQ(Session(input), "=\n"
                              "\n"
                              "= round 1 rounds 2 level 1 player 0\n"
                              "10 . 8 . 12\n"
                              ". . . . .\n"
                              "3 . 25 . 20\n"
                              ". . . . .\n"
                              "17 . 1 . 5\n"
                              "tray 2 4 6 7 9 11 13 14 15 16 18 19 21 22 23 24\n"
                              "running 0 0\n"
                              "results 0 0 0 0 0 0 0 0\n"
                              "totals 0 0\n"
                              "state play undo 0 reset 1\n"
                              "\n");
}

TEST(Engine, BeforeTheFirstMatchEverythingIsZeroAndEmpty) {
    CEngine engine;
    EXPECT_EQ(Ask(engine, "show"), "= round 0 rounds 0 level 0 player 0\n"
                                   ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n"
                                   "tray\n"
                                   "running 0 0\n"
                                   "results 0 0 0 0 0 0 0 0\n"
                                   "totals 0 0\n"
                                   "state none undo 0 reset 0");
    // The squares show - here although they hold no number: there are no bounds to tell before a
    // deal.
    EXPECT_EQ(Ask(engine, "bounds"), "=\n- - - - -\n- - - - -\n- - - - -\n- - - - -\n- - - - -");
}

// The bounds are the neighbouring numbers themselves, lower one first. The square between 10 and 8
// in the top row shows 8:10, so only 9 fits there. A square such as 1 1, with no number beside it
// yet, shows 0:0.
TEST(Engine, BoundsShowEverySquareWithoutANumber) {
    CEngine engine;
    Ask(engine, kExampleMatch);
    EXPECT_EQ(Ask(engine, "bounds"), "=\n"
                                     "- 8:10 - 8:12 -\n"
                                     "3:10 0:0 8:25 0:0 12:20\n"
                                     "- 3:25 - 20:25 -\n"
                                     "3:17 0:0 1:25 0:0 5:20\n"
                                     "- 1:17 - 1:5 -");
}

TEST(Engine, BlockersShowAsStarsWithTheirBounds) {
    CEngine engine;
    // Column 0 gets 7 1 2, column 2 gets 8 25 3 and column 4 gets 20 24 4. No number lies between
    // 7 and 8, so square 1 0 is blocked, while 3 0, between 8 and 20, stays open to play.
    Ask(engine, "new_match 0 1 7 1 2 8 25 3 20 24 4");
    const std::string show = Ask(engine, "show");
    EXPECT_NE(show.find("\n7 * 8 . 20\n"), std::string::npos) << show;
    const std::string bounds = Ask(engine, "bounds");
    EXPECT_NE(bounds.find("\n- 7:8 - 8:20 -\n"), std::string::npos) << bounds;
}

TEST(Engine, PlaceAndDropAnswerWithTheNumberAndItsSquare) {
    CEngine engine;
    Ask(engine, kExampleMatch);
    EXPECT_EQ(Ask(engine, "place 1 0 9"), "= 9 1 0");
    // Here the square is given in pixels: 117 111 lands on column 0, row 1, where 4 fits between
    // 10 and 3. The move is accepted for side 1 although the computer plays that side at level 1.
    EXPECT_EQ(Ask(engine, "drop 117 111 4"), "= 4 0 1") << "the tile's top-left pixel";
    EXPECT_EQ(Ask(engine, "drop 149 80 6"), "? drop: refused") << "the gap between tiles";
    const std::string show = Ask(engine, "show");
    // The first number belongs to side 0, which placed 9, and the second to side 1, which placed
    // 4. The refused drop adds nothing.
    EXPECT_NE(show.find("running 9 4"), std::string::npos) << show;
    EXPECT_NE(show.find("state play undo 1 reset 0"), std::string::npos) << show;
}

TEST(Engine, UndoTakesBackTheReplyAndTheMoveBeforeItAgainstTheComputer) {
    CEngine engine;
    Ask(engine, kExampleMatch);
    // Show and bounds together are the state to compare with. Taken before the first move, they
    // also hold the undo and reset flags that the undo has to bring back.
    const std::string start = Ask(engine, "show") + Ask(engine, "bounds");
    Ask(engine, "place 1 0 9");
    // After side 0's move alone there is no reply to take back, so undo is refused and the 9
    // stays. Once side 1 has placed 4, a single undo removes both.
    EXPECT_EQ(Ask(engine, "undo"), "? undo: nothing can be undone");
    Ask(engine, "place 0 1 4");
    EXPECT_EQ(Ask(engine, "undo"), "=");
    EXPECT_EQ(Ask(engine, "show") + Ask(engine, "bounds"), start);
}

TEST(Engine, ResetAndNextRoundDealTheGivenSeeds) {
    CEngine engine;
    // Without seeds the deal is the engine's own choice, so nothing is checked until reset has put
    // known seeds in its place.
    Ask(engine, "new_match 0 2");
    EXPECT_EQ(Ask(engine, "reset 1 2 3 4 5 6 7 8 9"), "=");
    // The seeds go down the columns, so the top row holds 1, 4 and 7. Between 1 and 4 only 2 and 3
    // would fit, and both are seeds themselves, as are 5 and 6 between 4 and 7. Both gaps are
    // therefore blocked.
    EXPECT_NE(Ask(engine, "show").find("\n1 * 4 * 7\n"), std::string::npos);
    EXPECT_EQ(Ask(engine, "next_round"), "? next_round: the round is still in play");
    PlayOutRound(engine);
    EXPECT_NE(Ask(engine, "show").find("state round-over"), std::string::npos);
    EXPECT_EQ(Ask(engine, "next_round 25 24 23 22 21 20 19 18 17"), "=");
    const std::string show = Ask(engine, "show");
    // Side 1 begins the second round. In the top row, 24 and 23 are already dealt, and so are 21
    // and 20, which blocks both gaps.
    EXPECT_NE(show.find("= round 2 rounds 2 level 0 player 1\n25 * 22 * 19\n"), std::string::npos)
        << show;
    PlayOutRound(engine);
    EXPECT_NE(Ask(engine, "show").find("state match-over undo 1 reset 0"), std::string::npos);
    EXPECT_EQ(Ask(engine, "next_round"), "? next_round: the match is over");
    // The full board is reported ahead of anything about the square or the number.
    EXPECT_EQ(Ask(engine, "place 1 0 2"), "? place: the board is full");
}

TEST(Engine, BadLinesFailWithAMessageAndChangeNothing) {
    // The response is compared as a prefix. That lets think 0 and genmove 6 ask for no more than a
    // failure, whatever its wording.
    struct Case {
        std::string line;
        std::string response;
    };
    // In the example match 10 is a seed, so it is missing from the tray; 2 is in the tray but
    // outside 8:10, and square 1 1 has no number beside it. The smallest 32-bit number still
    // parses and fails at the tray, while one less is no number at all. Unprintable bytes and the
    // backslash come back as \x and two capital hex digits.
    const Case cases[] = {
        {"foo", "? unknown command: foo"},
        {"Show", "? unknown command: Show"},
        {"show now", "? show: expected no arguments, got 1 argument"},
        {"bounds 1 2", "? bounds: expected no arguments, got 2 arguments"},
        {"undo x", "? undo: expected no arguments, got 1 argument"},
        {"new_match 1", "? new_match: expected 2 arguments or 11 with seeds, got 1 argument"},
        {"new_match 1 2 3", "? new_match: expected 2 arguments or 11 with seeds, got 3 arguments"},
        {"new_match 6 2", "? new_match: LEVEL must be 0 to 5, got 6"},
        {"new_match -1 2", "? new_match: LEVEL must be 0 to 5, got -1"},
        {"new_match 1 0", "? new_match: ROUNDS must be 1 to 4, got 0"},
        {"new_match 1.0 2", "? new_match: LEVEL is not a number: 1.0"},
        {"new_match 0x5 2", "? new_match: LEVEL is not a number: 0x5"},
        {"new_match 5x 2", "? new_match: LEVEL is not a number: 5x"},
        {"new_match + 2", "? new_match: LEVEL is not a number: +"},
        {"new_match 99999999999 2", "? new_match: LEVEL is not a number: 99999999999"},
        {"new_match 1 2 1 2 3 4 5 6 7 8 8", "? new_match: seed 8 is given twice"},
        {"new_match 1 2 0 2 3 4 5 6 7 8 9", "? new_match: S1 must be 1 to 25, got 0"},
        {"new_match 1 2 1 2 3 4 5 6 7 8 26", "? new_match: S9 must be 1 to 25, got 26"},
        {"reset 1 2 3", "? reset: expected no arguments or 9 with seeds, got 3 arguments"},
        {"reset 1 2 3 4 5 6 7 8 1", "? reset: seed 1 is given twice"},
        {"place 5 0 2", "? place: square 5 0 is off the board"},
        {"place 0 -1 2", "? place: square 0 -1 is off the board"},
        {"place 1 0", "? place: expected 3 arguments (COL ROW NUMBER), got 2 arguments"},
        {"place 1 0 26", "? place: 26 is not in the tray"},
        {"place 1 0 0", "? place: 0 is not in the tray"},
        {"place 1 0 10", "? place: 10 is not in the tray"},
        {"place 1 0 2", "? place: refused"},
        {"place 1 1 9", "? place: refused"},
        {"place 1 0 -2147483648", "? place: -2147483648 is not in the tray"},
        {"place 1 0 -2147483649", "? place: NUMBER is not a number: -2147483649"},
        {"drop -2147483648 2147483647 9", "? drop: refused"},
        {"drop 2147483647 -2147483648 9", "? drop: refused"},
        {"next_round", "? next_round: the round is still in play"},
        {"undo", "? undo: nothing can be undone"},
        {"think 0", "?"},
        {"genmove 6", "?"},
        {"think 1 2", "? think: expected at most 1 argument, got 2 arguments"},
        {std::string("\x01\x02\xff", 3), "? unknown command: \\x01\\x02\\xFF"},
        {"pl\\ace", "? unknown command: pl\\x5Cace"},
    };
    CEngine engine;
    Ask(engine, kExampleMatch);
    const std::string before = Ask(engine, "show") + Ask(engine, "bounds");
    for (const Case& c : cases) {
        const std::string response = Ask(engine, c.line);
        EXPECT_EQ(response.substr(0, c.response.size()), c.response) << c.line;
        // Ask returns no closing empty line, so a line feed found here would be inside the
        // message.
        EXPECT_EQ(response.find('\n'), std::string::npos) << "a failure is one line: " << c.line;
        // The same engine serves all the cases, so a change that slipped through would spoil those
        // after it too.
        EXPECT_EQ(Ask(engine, "show") + Ask(engine, "bounds"), before) << c.line;
    }
}

TEST(Engine, CommandsThatNeedAMatchFailBeforeTheFirstOne) {
    CEngine engine;
    EXPECT_EQ(Ask(engine, "reset"), "? reset: no match has been set up");
    EXPECT_EQ(Ask(engine, "next_round"), "? next_round: no match has been set up");
    EXPECT_EQ(Ask(engine, "place 1 0 9"), "? place: no match has been set up");
    EXPECT_EQ(Ask(engine, "drop 150 80 9"), "? drop: no match has been set up");
    // Undo gives its usual refusal here instead of naming the missing match.
    EXPECT_EQ(Ask(engine, "undo"), "? undo: nothing can be undone");
}

TEST(Engine, BlankLinesAndCommentsGetNoResponseAndBlanksSeparateTokens) {
    const std::string input = "\n   \n# a comment\n  \t# indented comment\n"
                              "\t new_match\t1   2 10 3 17 8 25 1 12 20 5 \r\n"
                              "place 1 0 9\r\n"
                              "place 0 1 4\r";
    // Seven lines give three responses. Tabs and runs of blanks part the tokens, and a carriage
    // return at the end is dropped even where no line feed follows, as on the last line.
    EXPECT_EQ(Session(input), "=\n\n= 9 1 0\n\n= 4 0 1\n\n");
}

TEST(Engine, QuitEndsTheSessionButQuitWithArgumentsDoesNot) {
    // The refused quit lets reading go on. The second is answered with = before the session ends,
    // so show gets no response.
    EXPECT_EQ(Session("quit now\nquit\nshow\n"),
              "? quit: expected no arguments, got 1 argument\n\n=\n\n");
}

TEST(Engine, AResponseThatCannotBeWrittenEndsTheSessionAndNothingMoreIsRead) {
    std::istringstream in("show\nundo\n");
    std::ostringstream out;
    // The stream has failed before the session starts, so the response to show is already lost.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunEngineSession(in, out), SessionEnd::OutputFailed);
    std::string rest;
    // The line still waiting in the input shows that the session stopped reading at once.
    std::getline(in, rest);
    EXPECT_EQ(rest, "undo");
}

TEST(Engine, AnOverlongLineIsRefusedWholeAndTheNextLineIsRead) {
    const std::string longLine(kMaxLineLength + 10, 'x');
    const std::string output = Session("place " + longLine + "\nundo\n");
    // One refusal covers the whole line. Were the bytes past the limit read as a line of their
    // own, a second message would come before the one for undo.
    EXPECT_EQ(output, "? line too long: at most 4096 bytes\n\n? undo: nothing can be undone\n\n");
    const std::string exact(kMaxLineLength, ' ');
    EXPECT_EQ(Session(exact + "\nquit\n"), "=\n\n") << "a blank line at the limit is skipped";
}

TEST(Engine, TheCarriageReturnBeforeTheLineFeedDoesNotCountTowardsTheLimit) {
    const std::string atLimit = "quit" + std::string(kMaxLineLength - 4, ' ');
    // "quit" and 4092 blanks make 4096 bytes, just at the limit, so the command is accepted. One
    // more blank, below, makes 4097 and the line is refused.
    EXPECT_EQ(Session(atLimit + "\r\nshow\n"), "=\n\n");
    EXPECT_EQ(Session(atLimit + " \r\nquit\r\n"), "? line too long: at most 4096 bytes\n\n=\n\n");
}

// The session shown in the README: each command line, then its response up to an empty line.
TEST(Engine, ReproducesTheReadmesHandPlayedSession) {
    std::ifstream readme(KAZURO_README);
    ASSERT_TRUE(readme) << KAZURO_README;
    std::string line;
    // The condition does all the work. If the prompt line is missing, the stream ends in a failed
    // state, which the check below reports.
    while (std::getline(readme, line) && line != "$ build/engine/kazuro-engine") {
    }
    ASSERT_TRUE(readme) << "the README has no engine session";
    std::string input, expected;
    bool inResponse = false;
    while (std::getline(readme, line) && line != "```") {
        // Outside a response, empty lines are skipped and the next line is taken as a command.
        // From there on, lines count as its response up to and including the empty one.
        if (!inResponse && !line.empty()) {
            input += line + "\n";
            inResponse = true;
        } else if (inResponse) {
            expected += line + "\n";
            inResponse = !line.empty();
        }
    }
    // When the closing fence follows the last response directly, the empty line that the session
    // writes is added here.
    if (inResponse)
        expected += "\n";
    // Without this check an empty example would pass, as empty input gives empty output.
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(Session(input), expected);
}

TEST(Engine, BinaryGarbageIsAnsweredWithoutCrashing) {
    std::string garbage;
    // 37 is odd, so the pattern runs through all 256 byte values before it repeats. Line feeds
    // therefore fall 256 bytes apart and cut the garbage into several lines, well below the length
    // limit.
    for (int i = 0; i < 2000; ++i)
        garbage.push_back(static_cast<char>((i * 37 + 11) % 256));
    const std::string output = Session(garbage + "\nquit\n");
    // The output has to end with the answer to quit, which shows that the session got through the
    // garbage and still obeyed.
    EXPECT_EQ(output.rfind("=\n\n"), output.size() - 3);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_TRUE(line.empty() || line[0] == '?' || line[0] == '=') << line;
}

TEST(Engine, NumbersAcceptSignsAndLeadingZerosWithinThirtyTwoBits) {
    struct Case {
        const char* token;
        bool ok;
        int value;
    };
    // The value decides, not the length: a 1 behind many zeros is accepted. The smallest value is
    // written as a subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {
        {"0", true, 0},
        {"+7", true, 7},
        {"-7", true, -7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1e3", false, 0},
        {"00000000000000000000001", true, 1},
        {"99999999999999999999999", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // A start value that no case expects shows up if ParseNumber accepts a token without
        // storing its value. After a refusal the value is not looked at.
        int value = 12345;
        EXPECT_EQ(ParseNumber(c.token, value), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.token;
        }
    }
}
