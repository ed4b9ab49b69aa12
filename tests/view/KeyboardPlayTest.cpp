// Keyboard play: the cursor and its frame, choosing a number by digits or by paging, placing it
// with Enter or Space as a drop does, and whole rounds played by keys alone.
#include "CKazuroView.h"

#include "CommandIds.h"
#include "CommandStates.h"
#include "MatchFile.h"
#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using KeyboardPlayTest = ViewTest;

// The two-pixel ring the cursor draws in the gaps around its square.
bool ShowsCursorAt(const Surface& screen, int col, int row) {
    // The samples take both pixels of the ring's width and three of its sides: offset -1 at the
    // top left corner, -2 halfway down the left, and just past the tile's right and bottom edges.
    const ScenePoint at = SquareToPixel(col, row);
    return screen.PixelAt(at.x - 1, at.y - 1) == kCursorWhite &&
           screen.PixelAt(at.x - 2, at.y + 16) == kCursorWhite &&
           screen.PixelAt(at.x + kTileSize + 1, at.y + kTileSize) == kCursorWhite;
}

// Looks at the whole board, so 1 means that no second cursor was left behind on a square it has
// moved away from.
int CursorsShown(const Surface& screen) {
    int shown = 0;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            shown += ShowsCursorAt(screen, col, row) ? 1 : 0;
        }
    }
    return shown;
}

// The tray numbers the square accepts, ascending.
std::vector<int> Accepted(const CGame& game, int col, int row) {
    // Keeps the order of the tray, up to its end mark; the paging test takes the first entry as
    // the smallest and the last as the largest.
    std::vector<int> numbers;
    for (int i = 0; g_tray[i] != kEndMark; ++i) {
        if (game.CanDrop(col, row, g_tray[i])) {
            numbers.push_back(g_tray[i]);
        }
    }
    return numbers;
}

// A square that accepts at least two numbers, and one number of the tray that it refuses.
struct Target {
    int col = 0;
    int row = 0;
    int refused = 0;
};

Target SquareWithChoices(const CGame& game) {
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            // Paging needs two numbers to step between, and its test reads the last but one of the
            // accepted numbers, which a shorter list would not have.
            if (Accepted(game, col, row).size() < 2) {
                continue;
            }
            for (int i = 0; g_tray[i] != kEndMark; ++i) {
                if (!game.CanDrop(col, row, g_tray[i])) {
                    return {col, row, g_tray[i]};
                }
            }
        }
    }
    // A failure recorded here does not stop the caller: it goes on with column 0, row 0 and number
    // 0, and the test ends as failed.
    ADD_FAILURE() << "no square accepts two numbers and refuses a third";
    return {};
}

} // namespace

TEST_F(KeyboardPlayTest, TheCursorShowsOnceAKeyIsUsedAndHidesAtTheNextPressOfTheMouse) {
    StartMatch(0, 1);
    Draw();
    EXPECT_FALSE(view->Cursor().Shown());
    EXPECT_EQ(CursorsShown(*Screen()), 0);
    // The first key after the cursor was hidden only shows it, so the column is still 2 and not 3.
    Keys({Key::Right});
    EXPECT_TRUE(view->Cursor().Shown());
    EXPECT_EQ(view->Cursor().Col(), 2) << "the first key shows the cursor where it is";
    // The screen follows at the next repaint, so the pixels are looked at after Draw. The mouse
    // press further down is checked without one.
    Draw();
    EXPECT_TRUE(ShowsCursorAt(*Screen(), 2, 2));
    EXPECT_EQ(CursorsShown(*Screen()), 1);
    SaveScreenshot(*Screen(), "keyboard-cursor");
    view->OnLButtonDown(300, 330);
    EXPECT_FALSE(view->Cursor().Shown());
    EXPECT_EQ(CursorsShown(*Screen()), 0) << "the press takes the cursor off the screen at once";
}

TEST_F(KeyboardPlayTest, ArrowsMoveTheCursorSquareBySquareAndStopAtTheEdges) {
    StartMatch(0, 1);
    // From column 2, row 2 the first Up only shows the cursor, the next two reach row 0, the
    // fourth is stopped there, and Left goes to column 1.
    Keys({Key::Up, Key::Up, Key::Up, Key::Up, Key::Left});
    EXPECT_EQ(view->Cursor().Row(), 0);
    EXPECT_EQ(view->Cursor().Col(), 1);
    // The first Left reaches column 0 and the second is stopped there; Down and Right then lead to
    // row 1, column 1.
    Keys({Key::Left, Key::Left, Key::Down, Key::Right});
    EXPECT_EQ(view->Cursor().Col(), 1);
    EXPECT_EQ(view->Cursor().Row(), 1);
    Keys({Key::Down, Key::Down, Key::Down, Key::Down, Key::Right, Key::Right, Key::Right,
          Key::Right});
    EXPECT_EQ(view->Cursor().Col(), 4);
    EXPECT_EQ(view->Cursor().Row(), 4);
}

TEST_F(KeyboardPlayTest, TypingOneOrTwoDigitsChoosesTheNumber) {
    struct Case {
        const char* typed;
        int chosen;
    };
    // A digit joins the one before if the two make at most 25. So 26 leaves 6, and in 123 the 3
    // starts anew after 12. A leading 0 adds nothing, and 0 alone is no choice. After the x in 9x1
    // the 1 stands alone, as it would without the x, since 91 is past 25.
    const Case cases[] = {{"7", 7},   {"12", 12}, {"25", 25}, {"26", 6},
                          {"123", 3}, {"07", 7},  {"0", 0},   {"9x1", 1}};
    StartMatch(0, 1);
    for (const Case& c : cases) {
        // Escape drops the last case's number, so that its digits cannot join those typed next.
        Keys({Key::Escape});
        Type(c.typed);
        EXPECT_EQ(view->Cursor().Chosen(), c.chosen) << c.typed;
    }
}

// A second digit extends the first only while the first is fresh: after about a second the
// first stands alone, and the next digit starts a number of its own.
TEST_F(KeyboardPlayTest, ADigitTypedAfterAPauseStartsANewNumber) {
    struct Case {
        int pauseMs;
        int chosen;
    };
    // The limit itself still counts as fresh: at 1000 ms the 2 joins to make 12, at 1001 ms it
    // stands alone.
    const Case cases[] = {{0, 12}, {900, 12}, {1000, 12}, {1001, 2}, {2000, 2}};
    StartMatch(0, 1);
    for (const Case& c : cases) {
        Keys({Key::Escape});
        Type("1");
        // The test moves the fixture's clock by hand, so no time really passes.
        clock.now += c.pauseMs;
        Type("2");
        EXPECT_EQ(view->Cursor().Chosen(), c.chosen) << "after " << c.pauseMs << " ms";
    }
    // The clock notes each pause the view asks for. An empty list shows that the first digit was
    // taken at once, with no wait for a second.
    EXPECT_TRUE(clock.pauses.empty()) << "the view waited for the second digit";
}

TEST_F(KeyboardPlayTest, PageDownAndPageUpStepThroughTheTrayNumbersTheSquareAccepts) {
    StartMatch(0, 1);
    const Target target = SquareWithChoices(view->Game());
    MoveCursorTo(target.col, target.row);
    const std::vector<int> accepted = Accepted(view->Game(), target.col, target.row);
    std::vector<int> down;
    // One press more than there are numbers, to see the wrap: with 4, 6 and 9 accepted, four
    // presses must give 4, 6, 9, 4.
    for (std::size_t i = 0; i <= accepted.size(); ++i) {
        Keys({Key::PageDown});
        down.push_back(view->Cursor().Chosen());
    }
    std::vector<int> expected = accepted;
    expected.push_back(accepted.front());
    EXPECT_EQ(down, expected) << "ascending, and round to the smallest again";
    // Escape clears the choice first, so PageUp starts from the largest number instead of stepping
    // back from the one PageDown left.
    Keys({Key::Escape, Key::PageUp});
    EXPECT_EQ(view->Cursor().Chosen(), accepted.back());
    Keys({Key::PageUp});
    EXPECT_EQ(view->Cursor().Chosen(), accepted[accepted.size() - 2]);
}

TEST_F(KeyboardPlayTest, TheChosenNumberStandsOnTheCursorsSquareOutOfItsSlotWithItsFrames) {
    StartMatch(0, 1, 1, 1);
    const Target target = SquareWithChoices(view->Game());
    const int number = Accepted(view->Game(), target.col, target.row).front();
    // The slot where the number's tile lies while it is not chosen; the tile must be gone from
    // there once it stands on the square.
    const ScenePoint slot = CTray().SlotOrigin(number);
    MoveCursorTo(target.col, target.row);
    Type(std::to_string(number));
    Draw();
    const auto screen = Screen();
    const ScenePoint square = SquareToPixel(target.col, target.row);
    EXPECT_TRUE(ShowsPicture(*screen, Pictures().Tile(number), square.x, square.y));
    EXPECT_FALSE(ShowsPicture(*screen, Pictures().Tile(number), slot.x, slot.y));
    EXPECT_TRUE(ShowsCursorAt(*screen, target.col, target.row));
    int framed = 0;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const ScenePoint at = SquareToPixel(col, row);
            // The top left corner of a frame is enough here, as the question is only whether there
            // are frames; which squares get one is tested with the painter.
            framed += screen->PixelAt(at.x + 1, at.y + 1) == kNavigationOrange ? 1 : 0;
        }
    }
    EXPECT_GT(framed, 0) << "the navigation frames the squares that accept the number";
    SaveScreenshot(*screen, "keyboard-chosen-number");
}

TEST_F(KeyboardPlayTest, EnterPlacesTheChosenNumberAsADropDoesWithItsCueAndScore) {
    for (Key place : {Key::Enter, Key::Space}) {
        StartMatch(0, 1);
        // Taken before any key, because placing the number changes the list of legal moves.
        const Move move = view->Game().LegalMoves().back();
        // The match as the rules leave it after the move.
        const std::string expected = WriteMatchFile(view->Game(), false) + "place " +
                                     std::to_string(move.col) + " " + std::to_string(move.row) +
                                     " " + std::to_string(move.number) + "\n";
        MoveCursorTo(move.col, move.row);
        Type(std::to_string(move.number));
        // The log is marked just before the key, so cues from starting the match do not count.
        const size_t cues = sound.log.size();
        Keys({place});
        EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 136"}));
        // The match file lists the moves in order, so equal text means that exactly this one move
        // was added.
        EXPECT_EQ(WriteMatchFile(view->Game(), false), expected);
        EXPECT_EQ(view->Cursor().Chosen(), 0) << "the placed number is no longer chosen";
        EXPECT_TRUE(view->Cursor().Shown());
    }
}

TEST_F(KeyboardPlayTest, TheCursorGivesWayWhileTheComputerMovesAndComesBackAfter) {
    StartMatch(2, 1);
    Draw();
    // The move is kept because its square is where the cursor must be seen again at the end.
    const Move move = view->Game().LegalMoves().back();
    PlayByKeys(move);
    int slideSteps = 0;
    int stepsWithTheCursor = 0;
    // Each step of the computer's slide pauses with the step on the screen.
    clock.onSleep = [&](int) {
        ++slideSteps;
        stepsWithTheCursor += CursorsShown(*Screen()) > 0 ? 1 : 0;
    };
    Draw();
    // The hook refers to this test's local counters, so it is taken off before anything else can
    // pause.
    clock.onSleep = nullptr;
    // Without a single step the next check would pass having looked at nothing.
    EXPECT_GT(slideSteps, 0) << "the computer slid its number";
    EXPECT_EQ(stepsWithTheCursor, 0) << "the cursor shows during the computer's slide";
    // The cursor is due back only when a person is to move, so this comes before the look at the
    // screen.
    ASSERT_TRUE(IsPersonToMove(view->Game()));
    EXPECT_TRUE(ShowsCursorAt(*Screen(), move.col, move.row)) << "the person's turn again";
}

// A refusal changes nothing but shows: the cursor's square flashes red in the repaint.
TEST_F(KeyboardPlayTest, ARefusedNumberChangesNothingAndFlashesTheSquare) {
    StartMatch(0, 1);
    const Target target = SquareWithChoices(view->Game());
    // The match as text, compared again after each refusal; a move recorded by mistake would add a
    // line.
    const std::string before = WriteMatchFile(view->Game(), false);
    const size_t cues = sound.log.size();
    // A number the square refuses, and a seed's number, which is in no tray.
    for (int number : {target.refused, kTestSeeds[0]}) {
        PlayByKeys({target.col, target.row, number});
        EXPECT_EQ(WriteMatchFile(view->Game(), false), before) << number;
        // Repaints and notes, step by step, whether the square had its red ring. Two of the steps
        // must have it, and after the last one the plain cursor is back.
        const std::vector<bool> ringed =
            DrawWatchingRefusal(target.col, target.row, "keyboard-refused-number");
        EXPECT_EQ(std::count(ringed.begin(), ringed.end(), true), 2) << number;
        EXPECT_TRUE(ShowsCursorAt(*Screen(), target.col, target.row)) << "the flash ends";
    }
    // A number that is legal elsewhere, tried on the corner, so the square alone is the reason for
    // the refusal.
    PlayByKeys({0, 0, view->Game().LegalMoves().front().number});
    EXPECT_EQ(WriteMatchFile(view->Game(), false), before) << "a seed's square";
    EXPECT_FALSE(DrawWatchingRefusal(0, 0).empty()) << "a seed's square flashes";
    // Covers the three refusals together: none of them may play a sound.
    EXPECT_EQ(CuesSince(cues), std::vector<std::string>{});
    EXPECT_EQ(view->Cursor().Chosen(), view->Game().LegalMoves().front().number)
        << "the choice stays for another square";
    // Escape takes the choice away, so Enter has nothing to drop and the repaint shows no flash:
    // the list of steps is empty.
    Keys({Key::Escape, Key::Enter});
    EXPECT_TRUE(DrawWatchingRefusal(0, 0).empty()) << "Enter with nothing chosen is no drop";
}

// Another match is another game: the cursor of the last one does not stand on its board.
TEST_F(KeyboardPlayTest, TheCursorStartsHiddenInANewMatchAndInAnOpenedOne) {
    const std::string path = folder.filePath("match.kazuro").toStdString();
    StartMatch(0, 1);
    saveAnswer = path;
    // Writes the file that the second command of the loop opens.
    commands.Execute(ID_FILE_SAVE);
    const int commandsStarting[] = {ID_GAME_NEW, ID_FILE_OPEN};
    openAnswer = path;
    for (int id : commandsStarting) {
        // Away from the middle and with a number chosen, so a cursor carried over into the next
        // match would be noticed.
        MoveCursorTo(4, 1);
        Type("7");
        ASSERT_TRUE(view->Cursor().Shown());
        commands.Execute(id);
        EXPECT_FALSE(view->Cursor().Shown()) << id;
        EXPECT_EQ(view->Cursor().Chosen(), 0) << id;
        Draw();
        EXPECT_EQ(CursorsShown(*Screen()), 0) << id;
        Keys({Key::Left});
        // Left shows the cursor and does not move it: column 2 is the start, while 1 would mean
        // that the key had also moved it.
        EXPECT_EQ(view->Cursor().Col(), 2) << "the first key shows the cursor in the middle";
    }
}

TEST_F(KeyboardPlayTest, EscapeDropsTheChoiceAndNothingElse) {
    StartMatch(0, 1);
    // Down brings the cursor up first, so the check that Escape leaves it showing means something.
    Keys({Key::Down});
    Type("9");
    Keys({Key::Escape});
    EXPECT_EQ(view->Cursor().Chosen(), 0);
    EXPECT_TRUE(view->Cursor().Shown());
    const std::string before = WriteMatchFile(view->Game(), false);
    Keys({Key::Enter});
    EXPECT_EQ(WriteMatchFile(view->Game(), false), before) << "with nothing chosen";
}

TEST_F(KeyboardPlayTest, WhileANumberIsDraggedTheKeysDoNothing) {
    StartMatch(0, 1);
    // Pressing on the middle of a number's slot picks it up, which is the state the keys are tried
    // in.
    const ScenePoint slot = CTray().SlotCentre(g_tray[0]);
    view->OnLButtonDown(slot.x, slot.y);
    ASSERT_TRUE(view->IsDragging());
    // One key that moves, one that chooses and one that places, then a digit: each kind must be
    // ignored until the drag ends.
    Keys({Key::Right, Key::PageDown, Key::Enter});
    Type("5");
    EXPECT_FALSE(view->Cursor().Shown());
    EXPECT_EQ(view->Cursor().Chosen(), 0);
    EXPECT_FALSE(commands.State(ID_GAME_UNDO).IsEnabled());
    EXPECT_FALSE(commands.State(ID_GAME_NEW).IsEnabled()) << "no command changes the match";
}

// One opponent to play a round against; level 0 is two persons at the same board.
struct RoundCase {
    const char* name;
    int level;
};

// GoogleTest finds this by argument lookup and prints the name in its messages in place of the
// struct's bytes.
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyboardRoundTest : public KeyboardPlayTest,
                          public ::testing::WithParamInterface<RoundCase> {};

TEST_P(KeyboardRoundTest, AWholeRoundIsPlayedByKeysAloneAndEnterStartsTheNext) {
    // Two rounds, so that there is a next one for Enter to start.
    StartMatch(GetParam().level, 2);
    int placed = 0;
    while (!view->Game().IsBoardFull()) {
        // Each pass fills at least one square, so more passes than squares would mean that the
        // loop never ends.
        ASSERT_LT(placed, kSquareCount) << "the round does not end";
        // At level 0 the keys play both sides; at level 2 they play one, and the repaint below
        // brings the answer.
        PlayByKeys(view->Game().LegalMoves().back());
        ++placed;
        // The repaint lets the computer answer, through its own drop.
        Draw();
        EXPECT_TRUE(view->Cursor().Shown()) << "the computer's move leaves the cursor";
    }
    EXPECT_GT(placed, 4);
    int total0 = 0;
    int total1 = 0;
    view->Game().Scores()->GetTotals(total0, total1);
    EXPECT_GT(total0 + total1, 0) << "the round's result is recorded";
    EXPECT_NE(std::find(sound.log.begin(), sound.log.end(), "cue 137"), sound.log.end())
        << "the round's end is presented";
    // With the board full, Enter does not place a number but goes on to round 2, which begins with
    // free squares.
    Keys({Key::Enter});
    EXPECT_EQ(view->Game().Round(), 2);
    EXPECT_FALSE(view->Game().IsBoardFull());
}

// GoogleTest allows only letters, digits and underscores in these names, hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(Opponents, KeyboardRoundTest,
                         ::testing::Values(RoundCase{"AFriend", 0}, RoundCase{"TheComputer", 2}),
                         [](const auto& info) { return std::string(info.param.name); });
