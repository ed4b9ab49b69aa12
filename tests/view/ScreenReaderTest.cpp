// What a screen reader reads of the scene and hears of the match, through the window's accessible
// objects: every square as a sighted person sees it, the tray, the scores, the round, the focus on
// the keyboard's square with its chosen number, and the news of every happening, in English and
// in Japanese.
#include "CKazuroView.h"

#include "CommandIds.h"
#include "KeyboardWindow.h"
#include "MatchSetup.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"
#include "qt/WindowImpl.h"

#include <QAccessible>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The scene's parts below the widget's object, in their order.
enum Part { kBoard, kTray, kSide0, kSide1, kRound, kNews };

// Reads the match as text through Qt's accessible objects: Scene() is the root, a Part picks one
// of its children, and the squares and the tray's numbers lie one level further down. Names are
// asked for anew at each call, so a test changes the match, calls Draw() and then reads.
class ScreenReaderTest : public ViewTest {
protected:
    // Qt keeps and owns the object it returns, so the tests must not delete it.
    QAccessibleInterface* Scene() {
        return QAccessible::queryAccessibleInterface(window.impl().widget);
    }
    // A missing object reads as "(none)", so a name compared with it fails the check with a
    // readable text instead of a crash.
    std::string Name(QAccessibleInterface* part) {
        return part ? part->text(QAccessible::Name).toStdString() : "(none)";
    }
    // The Part is used as the child's index, so the enum has to keep the order in which the scene
    // lists its children.
    std::string Read(Part part) { return Name(Scene()->child(part)); }
    QAccessibleInterface* SquareObject(int col, int row) {
        return Scene()->child(kBoard)->child(SquareIndex(col, row));
    }
    std::string Square(int col, int row) { return Name(SquareObject(col, row)); }
    std::vector<std::string> TrayRead() {
        std::vector<std::string> names;
        QAccessibleInterface* tray = Scene()->child(kTray);
        for (int i = 0; i < tray->childCount(); ++i)
            names.push_back(Name(tray->child(i)));
        return names;
    }
    // The square of the newest move and its words, as the news tells a placement.
    std::string Placed(const std::string& side) {
        // History() leads to the newest move, so at least one move must have been made before this
        // is called.
        const HistoryEntry& move = *view->Game().History();
        // Columns and rows count from 0 in the game and from 1 in the words: a 4 at column 0 + 1,
        // row 0 reads "placed 4 on row 1, column 2."
        return side + " placed " + std::to_string(move.number) + " on row " +
               std::to_string(move.row + 1) + ", column " + std::to_string(move.col + 1) + ".";
    }
    // A two-person match of the test seeds in which the second move closes row 3, column 2:
    // 13 and 14 were all that lay between its neighbours 12 and 15.
    void PlayToTheBlocker() {
        // Level 0 is a match between two persons, so no computer's move comes between the two that
        // follow.
        StartMatch(0, 2);
        Draw();
        PlayByKeys({2, 1, 13});
        Draw();
        PlayByKeys({3, 2, 14});
        Draw();
    }
};

// Turns the tray's numbers into the text form that TrayRead() gives, so that both lists compare in
// content and order.
std::vector<std::string> Numbers(std::span<const int> numbers) {
    std::vector<std::string> names;
    for (int number : numbers)
        names.push_back(std::to_string(number));
    return names;
}

} // namespace

TEST_F(ScreenReaderTest, EachSquareIsNamedAsASightedPersonSeesItAndDescribedByItsPlace) {
    struct Case {
        int col;
        int row;
        const char* withNavigation;
    };
    // The test seeds: 3, 12 and 20 down column 1; 7, 15, 24 down column 3; 1, 10, 18 down
    // column 5.
    const Case cases[] = {{0, 0, "3"},
                          {4, 2, "10"},
                          {1, 0, "empty, takes 4 to 6"},
                          {0, 3, "empty, takes 13 to 19"},
                          {3, 4, "empty, takes 19 to 23"},
                          {1, 1, "empty, takes nothing yet"}};
    for (int navi : {1, 0}) {
        StartMatch(2, 1, 1, navi);
        Draw();
        for (const Case& c : cases) {
            // A name that begins with a digit is a number on the board, which reads the same with
            // navigation on or off. The cast is needed because isdigit is undefined for negative
            // char values.
            const bool number = std::isdigit(static_cast<unsigned char>(c.withNavigation[0]));
            // The condition groups as (navi || number): only an empty square without navigation
            // loses its range and reads plain "empty".
            EXPECT_EQ(Square(c.col, c.row), navi || number ? c.withNavigation : "empty")
                << c.col << "," << c.row << " navigation " << navi;
            EXPECT_EQ(SquareObject(c.col, c.row)->text(QAccessible::Description).toStdString(),
                      "row " + std::to_string(c.row + 1) + ", column " + std::to_string(c.col + 1));
        }
    }
    // Starts a match of its own, so the blocker is read on a fresh board and not on the last one
    // of the loop.
    PlayToTheBlocker();
    EXPECT_EQ(Square(1, 2), "blocked");
    EXPECT_EQ(Square(2, 1), "13");
}

TEST_F(ScreenReaderTest, EachSquareLiesOnItsTileAtEveryZoom) {
    StartMatch(2, 1);
    for (int zoom : {1, 2, 3}) {
        window.SetZoom(zoom);
        Draw();
        const QWidget& widget = *window.impl().widget;
        for (int col = 0; col < kBoardSize; ++col) {
            for (int row = 0; row < kBoardSize; ++row) {
                // The tile's place is in scene pixels before zooming, so place and size are both
                // multiplied by the zoom; mapToGlobal follows because an accessible object's rect
                // is in screen coordinates.
                const ScenePoint tile = SquareToPixel(col, row);
                EXPECT_EQ(SquareObject(col, row)->rect(),
                          QRect(widget.mapToGlobal(QPoint(tile.x * zoom, tile.y * zoom)),
                                QSize(kTileSize * zoom, kTileSize * zoom)))
                    << col << "," << row << " at zoom " << zoom;
            }
        }
    }
}

TEST_F(ScreenReaderTest, TheTrayAndThePanelFollowTheMatch) {
    // Read before StartMatch, when there is no round to name and the news tells how to begin.
    EXPECT_EQ(Read(kNews), "Ctrl+N starts a new match.");
    EXPECT_EQ(Read(kRound), "");
    StartMatch(2, 3);
    Draw();
    EXPECT_EQ(TrayRead(), Numbers(TrayNumbers()));
    EXPECT_EQ(TrayRead().size(), 16u);
    EXPECT_EQ(Read(kSide0), "player, to move: 0 this round, total 0");
    EXPECT_EQ(Read(kSide1), "com2: 0 this round, total 0");
    EXPECT_EQ(Read(kRound), "round 1 of 3");
    Drop(4, 1, 0);
    Draw();
    int running0 = 0;
    int running1 = 0;
    view->Game().Scores()->GetRunning(running0, running1);
    // These two stop the test on failure, because the names checked below are put together from
    // the scores read here.
    ASSERT_EQ(running0, 4);
    ASSERT_GT(running1, 0) << "the computer answered";
    EXPECT_EQ(TrayRead(), Numbers(TrayNumbers()));
    // Two fewer than the 16 at the start: the person's 4 and the computer's answer have left the
    // tray.
    EXPECT_EQ(TrayRead().size(), 14u);
    // Points of a running round count only as "this round"; the total is still 0.
    EXPECT_EQ(Read(kSide0), "player, to move: 4 this round, total 0");
    EXPECT_EQ(Read(kSide1), "com2: " + std::to_string(running1) + " this round, total 0");
}

TEST_F(ScreenReaderTest, TheKeyboardsSquareIsTheFocusAndTellsTheNumberChosenForIt) {
    // The cursor is driven by keys, so the widget must hold the keyboard focus before the first
    // one is sent.
    ASSERT_TRUE(GiveKeyboard(*window.impl().widget));
    StartMatch(2, 1);
    Draw();
    EXPECT_EQ(Scene()->focusChild(), nullptr) << "no cursor yet";
    Keys({Key::Left});
    Draw();
    EXPECT_EQ(Scene()->focusChild(), SquareObject(2, 2)) << "the first key shows the cursor";
    MoveCursorTo(1, 0);
    Draw();
    EXPECT_EQ(Scene()->focusChild(), SquareObject(1, 0));
    EXPECT_TRUE(SquareObject(1, 0)->state().focused);
    // The keys are pressed first, then the digits are typed, and the name is read after both.
    struct Case {
        std::vector<Key> keys;
        const char* typed;
        const char* name;
    };
    // Each case goes on from the state the one before it left, so their order matters. Without an
    // Escape a digit is added to the number begun: 1, then 4, makes 14. After an Escape, Page Down
    // begins at 4, the lowest number that fits; two more reach 6, and Page Up goes back to 5.
    const Case cases[] = {
        {{}, "5", "5 chosen, empty, takes 4 to 6"},
        {{Key::Escape}, "1", "1 chosen, not in the tray, empty, takes 4 to 6"},
        {{}, "4", "14 chosen, empty, takes 4 to 6"},
        {{Key::Escape}, "", "empty, takes 4 to 6"},
        {{Key::PageDown}, "", "4 chosen, empty, takes 4 to 6"},
        {{Key::PageDown, Key::PageDown}, "", "6 chosen, empty, takes 4 to 6"},
        {{Key::PageUp}, "", "5 chosen, empty, takes 4 to 6"},
    };
    for (const Case& c : cases) {
        for (Key key : c.keys)
            Keys({key});
        Type(c.typed);
        Draw();
        EXPECT_EQ(Square(1, 0), c.name) << c.typed;
        EXPECT_EQ(Read(kNews), c.name) << "the news tells the choice, which screen readers "
                                          "do not speak from a cell's name";
    }
    view->OnLButtonDown(300, 330);
    EXPECT_EQ(Scene()->focusChild(), nullptr) << "a press of the mouse takes the cursor away";
    // The press drops the chosen number along with the cursor, so the name is back to the square's
    // own words.
    EXPECT_EQ(Square(1, 0), "empty, takes 4 to 6");
}

TEST_F(ScreenReaderTest, TheNewsTellsEachHappeningOfAMatchBetweenTwoPersons) {
    StartMatch(0, 2);
    Draw();
    EXPECT_EQ(Read(kNews), "Round 1 of 2: player1 to move.");
    // A number of 0 stands for pressing Enter with nothing chosen.
    struct Case {
        Move move;
        const char* news;
    };
    // Column 1, row 0 takes 4 to 6, so 9 does not fit. 12 would not fit either, but it already
    // lies on the board, and the news gives the tray as the reason. The 4 is in the tray, but its
    // square holds the 3.
    const Case refusals[] = {
        {{1, 0, 0}, "Choose a number first: type it, or press Page Down."},
        {{1, 0, 9}, "9 does not fit on row 1, column 2."},
        {{1, 0, 12}, "12 is not in the tray."},
        {{0, 0, 4}, "4 cannot go on row 1, column 1, which is not empty."},
    };
    for (const Case& c : refusals) {
        MoveCursorTo(c.move.col, c.move.row);
        // A refused number may still be chosen; without Escape the next case's digits would be
        // added to it.
        Keys({Key::Escape});
        if (c.move.number)
            Type(std::to_string(c.move.number));
        Keys({Key::Enter});
        Draw();
        EXPECT_EQ(Read(kNews), c.news);
    }
    Keys({Key::Escape});
    PlayByKeys({2, 1, 13});
    Draw();
    EXPECT_EQ(Read(kNews), "player1 placed 13 on row 2, column 3.");
    PlayByKeys({3, 2, 14});
    Draw();
    EXPECT_EQ(Read(kNews),
              "player2 placed 14 on row 3, column 4. A blocker closes row 3, column 2.");
    // Taking back the 14 gives the turn to player2 again, and the redo passes it on to player1.
    commands.Execute(ID_GAME_UNDO);
    Draw();
    EXPECT_EQ(Read(kNews), "Undone: player2 to move.");
    commands.Execute(ID_GAME_REDO);
    Draw();
    EXPECT_EQ(Read(kNews), "Redone: player1 to move.");
    commands.Execute(ID_GAME_HINT);
    Draw();
    // The hint is read from the view instead of being written into the test, so the check does not
    // depend on which move is proposed.
    const Move hint = *view->Hint();
    const std::string hinted = "Hint: " + std::to_string(hint.number) + " on row " +
                               std::to_string(hint.row + 1) + ", column " +
                               std::to_string(hint.col + 1) + ".";
    EXPECT_EQ(Read(kNews), hinted);
    // rfind with position 0 can match only at the start, so this checks that the name begins with
    // the hint; what follows it is left open.
    EXPECT_EQ(Square(hint.col, hint.row).rfind("hint " + std::to_string(hint.number) + ", ", 0), 0u)
        << Square(hint.col, hint.row);
    // The redo left both moves on the board, so two undos take them back before the reset, which
    // brings the opening news again.
    for (int id : {ID_GAME_UNDO, ID_GAME_UNDO, ID_GAME_RESET}) {
        commands.Execute(id);
        Draw();
    }
    EXPECT_EQ(Read(kNews), "Round 1 of 2: player1 to move.");
}

TEST_F(ScreenReaderTest, TheComputersMoveIsToldWithThePersonsInOneNewsAndTheNextKeyStartsNew) {
    StartMatch(3, 1);
    Draw();
    Drop(4, 1, 0);
    // Taken before Draw(), while the person's move is still the newest in the history; after it
    // the newest is expected to be the computer's.
    const std::string person = Placed("player");
    Draw();
    // The person's sentence must stand first and be followed by a blank, since the computer's move
    // is told in the same news.
    EXPECT_EQ(Read(kNews).rfind(person + " ", 0), 0u) << Read(kNews);
    EXPECT_NE(Read(kNews).find(Placed("com3")), std::string::npos) << Read(kNews);
    Type("7");
    Draw();
    EXPECT_EQ(Read(kNews).find("placed"), std::string::npos)
        << "the news that was told gives way: " << Read(kNews);
}

TEST_F(ScreenReaderTest, TheRoundsEndTheFinishAndTheMatchsResultAreTold) {
    StartMatch(0, 2);
    for (int round = 1; round <= 2; ++round) {
        Draw();
        // Plays whatever can be dropped until the board is full. The assertion ends the test when
        // no drop succeeds, as the loop would otherwise not come to its end.
        while (!view->Game().IsBoardFull()) {
            ASSERT_TRUE(DropChoice(7));
            Draw();
        }
        const CGame& game = view->Game();
        // The newest entry is the move that filled the board, so its player is the one who gets
        // the finish.
        const HistoryEntry& last = *game.History();
        const std::string mover = last.player == 0 ? "player1" : "player2";
        int result0 = 0;
        int result1 = 0;
        // Rounds are stored from 0 but told from 1, hence round - 1.
        game.Scores()->GetRound(round - 1, result0, result1);
        const std::string news = Read(kNews);
        // The finish counts the last number twice: a last move of 9 reads "scores 18".
        EXPECT_NE(news.find(" Finish! x2: " + mover + " scores " + std::to_string(2 * last.number) +
                            ". Round " + std::to_string(round) + " is over: player1 " +
                            std::to_string(result0) + ", player2 " + std::to_string(result1) + "."),
                  std::string::npos)
            << news;
        // Only the first round offers a next one; the checks below the continue are for the end of
        // the match.
        if (round == 1) {
            EXPECT_TRUE(news.ends_with(" Enter starts round 2.")) << news;
            Keys({Key::Enter});
            Draw();
            EXPECT_EQ(Read(kNews), "Round 2 of 2: player2 to move.");
            EXPECT_EQ(Read(kRound), "round 2 of 2");
            continue;
        }
        int total0 = 0;
        int total1 = 0;
        game.Scores()->GetTotals(total0, total1);
        const std::string result = total0 == total1  ? "A draw."
                                   : total0 > total1 ? "player1 wins."
                                                     : "player2 wins.";
        EXPECT_NE(news.find("The match is over. Totals: player1 " + std::to_string(total0) +
                            ", player2 " + std::to_string(total1) + ". " + result),
                  std::string::npos)
            << news;
        // With the match over, neither side's label says "to move" any longer.
        EXPECT_EQ(Read(kSide0), "player1: " + std::to_string(result0) + " this round, total " +
                                    std::to_string(total0));
        Keys({Key::Enter});
        Draw();
        EXPECT_EQ(Read(kNews), "The match is over; Ctrl+N starts a new one.");
    }
}

TEST_F(ScreenReaderTest, AJapaneseDesktopHearsJapanese) {
    // The default locale belongs to the whole process. The checks of this test are EXPECTs, which
    // go on after a failure, so the line that sets it back at the end is still reached.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    StartMatch(2, 2);
    Draw();
    EXPECT_EQ(Scene()->text(QAccessible::Name), QStringLiteral("ゲーム"));
    EXPECT_EQ(Square(0, 0), "3");
    // The names are UTF-8 in std::string; they are turned into QString so that they compare with
    // the UTF-16 literals.
    EXPECT_EQ(QString::fromStdString(Square(1, 0)), QStringLiteral("空き、4 から 6 まで置けます"));
    EXPECT_EQ(QString::fromStdString(Read(kRound)), QStringLiteral("全 2 回の第 1 回"));
    Drop(4, 1, 0);
    Draw();
    EXPECT_TRUE(QString::fromStdString(Read(kNews))
                    .startsWith(QStringLiteral("player が 1 行 2 列 に 4 を置きました。 com2 が ")))
        << Read(kNews);
    EXPECT_TRUE(QString::fromStdString(Read(kSide1)).startsWith(QStringLiteral("com2: この回 ")))
        << "the scene's side labels stay as the scene shows them: " << Read(kSide1);
    QLocale::setDefault(QLocale::system());
}
