// The scene's accessible objects: the board as a table of its squares, the tray as a list whose
// numbers keep their objects, the panel and the news, each where the scene shows it at every zoom,
// and the focus on the keyboard's square.
#include "KeyboardWindow.h"
#include "SceneAccount.h"
#include "Window.h"
#include "qt/WindowImpl.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Differs from the two rows, so a mix-up of row and column shows: square 4 is row 1, column 1
// here, 1 * 3 + 1.
constexpr int kColumns = 3;

// A scene of a board of 3 x 2 squares, a tray and the panel, in words of the test's own.
SceneAccount Account(const std::vector<std::string>& trayNumbers) {
    SceneAccount account;
    account.scene = {"scene", "how to play", {0, 0, 100, 80}};
    account.board = {"board", "", {40, 10, 60, 40}};
    account.boardColumns = kColumns;
    // The squares go in row by row: for square 4, i % 3 and i / 3 are both 1, so its area starts
    // at 60,30. Each is 18 wide on a step of 20, which leaves 2 scene pixels between neighbours.
    for (int i = 0; i < 2 * kColumns; ++i)
        account.squares.push_back({"square " + std::to_string(i),
                                   "place " + std::to_string(i),
                                   {40 + 20 * (i % kColumns), 10 + 20 * (i / kColumns), 18, 18}});
    account.tray = {"tray", "", {0, 0, 30, 80}};
    // A number's area comes from its position in the list, not from its value: the "9" of {"4",
    // "9"} lies at 0,10. The same number described at another position gets another area.
    for (std::size_t k = 0; k < trayNumbers.size(); ++k)
        account.trayNumbers.push_back({trayNumbers[k], "", {0, 10 * static_cast<int>(k), 9, 9}});
    account.sides = {ScenePart{"side 0", "", {40, 0, 20, 10}},
                     ScenePart{"side 1", "", {80, 0, 20, 10}}};
    account.round = {"round", "", {60, 0, 20, 10}};
    account.news = {"news", "", {0, 60, 100, 10}};
    return account;
}

// Each test has its own window, as large in scene pixels as the scene that Account describes. The
// helpers look the objects up again on each call, so they still hold after a Describe has added or
// removed some.
class SceneObjects : public ::testing::Test {
protected:
    // Qt makes the interface at the first query and hands out the same one after that, so the
    // tests can compare interfaces by pointer. Qt owns it; nothing here deletes it.
    QAccessibleInterface* Scene() {
        return QAccessible::queryAccessibleInterface(window.impl().widget);
    }
    // The order is fixed: 0 the board, 1 the tray, 2 and 3 the sides, 4 the round, 5 the news.
    QAccessibleInterface* Part(int index) { return Scene()->child(index); }
    QAccessibleInterface* Board() { return Part(0); }
    QAccessibleInterface* Tray() { return Part(1); }
    // Reads the names in child order, so comparing the result checks the order of the children
    // too.
    std::vector<std::string> Names(QAccessibleInterface* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->childCount(); ++i)
            names.push_back(parent->child(i)->text(QAccessible::Name).toStdString());
        return names;
    }

    Window window{100, 80};
};

} // namespace

TEST_F(SceneObjects, TheWidgetHoldsTheBoardTheTrayTheSidesTheRoundAndTheNews) {
    window.Describe(Account({"4", "9"}));
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->text(QAccessible::Name), u"scene");
    EXPECT_EQ(Scene()->text(QAccessible::Description), u"how to play");
    struct Expected {
        QAccessible::Role role;
        const char* name;
    };
    const Expected parts[] = {
        {QAccessible::Table, "board"},       {QAccessible::List, "tray"},
        {QAccessible::StaticText, "side 0"}, {QAccessible::StaticText, "side 1"},
        {QAccessible::StaticText, "round"},  {QAccessible::Notification, "news"}};
    // Must stop the test on a wrong count: the loop below runs to the child count and would read
    // past the end of parts.
    ASSERT_EQ(Scene()->childCount(), static_cast<int>(std::size(parts)));
    for (int i = 0; i < Scene()->childCount(); ++i) {
        EXPECT_EQ(Part(i)->role(), parts[i].role) << i;
        EXPECT_EQ(Part(i)->text(QAccessible::Name).toStdString(), parts[i].name);
        // The tree is checked in both directions, from the child to its parent and from the parent
        // back to the child's index.
        EXPECT_EQ(Part(i)->parent(), Scene());
        EXPECT_EQ(Scene()->indexOfChild(Part(i)), i);
    }
    EXPECT_EQ(Names(Tray()), (std::vector<std::string>{"4", "9"}));
    EXPECT_EQ(Tray()->child(0)->role(), QAccessible::ListItem);
}

TEST_F(SceneObjects, TheBoardIsATableWhoseCellsAreItsSquaresRowByRow) {
    window.Describe(Account({}));
    QAccessibleTableInterface* table = Board()->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), kColumns);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const int index = row * kColumns + col;
            QAccessibleInterface* cell = table->cellAt(row, col);
            // The table and the plain list of children must give the very same object, not two
            // with equal texts. Row 1, column 2 is child 1 * 3 + 2 = 5.
            ASSERT_EQ(cell, Board()->child(index));
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
                      "square " + std::to_string(index));
            EXPECT_EQ(cell->text(QAccessible::Description).toStdString(),
                      "place " + std::to_string(index));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), col);
            EXPECT_EQ(place->table(), Board());
        }
    }
}

TEST_F(SceneObjects, EachPartLiesOnTheScreenWhereTheSceneShowsItAtEveryZoom) {
    window.Describe(Account({"4", "9"}));
    const QWidget& widget = *window.impl().widget;
    // Describe is not called again after a change of zoom, so the objects have to work out their
    // places from the zoom of the moment.
    for (int zoom : {1, 2, 3}) {
        window.SetZoom(zoom);
        // Turns an area in scene pixels into the place expected on the desktop. Square 4, at 60,30
        // and 18 wide, starts 180,90 from the widget's corner at zoom 3 and is 54 wide.
        const auto onScreen = [&](const SceneArea& a) {
            return QRect(widget.mapToGlobal(QPoint(a.left * zoom, a.top * zoom)),
                         QSize(a.width * zoom, a.height * zoom));
        };
        const SceneAccount account = Account({"4", "9"});
        EXPECT_EQ(Board()->rect(), onScreen(account.board.area)) << zoom;
        EXPECT_EQ(Board()->child(4)->rect(), onScreen(account.squares[4].area)) << zoom;
        EXPECT_EQ(Tray()->child(1)->rect(), onScreen(account.trayNumbers[1].area)) << zoom;
        EXPECT_EQ(Part(5)->rect(), onScreen(account.news.area)) << zoom;
        const QPoint centre = onScreen(account.squares[4].area).center();
        EXPECT_EQ(Board()->childAt(centre.x(), centre.y()), Board()->child(4)) << zoom;
        // childAt goes down one level only: at the same point the scene answers with the board,
        // and the board with the square.
        EXPECT_EQ(Scene()->childAt(centre.x(), centre.y()), Board()) << zoom;
    }
}

TEST_F(SceneObjects, ANumberKeepsItsObjectWhileTheTrayHoldsIt) {
    window.Describe(Account({"3", "5", "7"}));
    QAccessibleInterface* five = Tray()->child(1);
    // Only the id of the 3 is kept, as its object does not outlive the next Describe. An id can
    // still be looked up then and gives null, where a pointer would dangle.
    const QAccessible::Id three = QAccessible::uniqueId(Tray()->child(0));
    window.Describe(Account({"5", "7", "9"}));
    EXPECT_EQ(Names(Tray()), (std::vector<std::string>{"5", "7", "9"}));
    // The 5 moves from slot 1 to slot 0 and must be the same object there, so whoever holds it
    // keeps a valid one.
    EXPECT_EQ(Tray()->child(0), five);
    EXPECT_EQ(Tray()->indexOfChild(five), 0);
    EXPECT_EQ(QAccessible::accessibleInterface(three), nullptr) << "the 3 left the tray";
    EXPECT_EQ(five->rect().topLeft(), window.impl().widget->mapToGlobal(QPoint(0, 0)))
        << "a number lies in its slot as the tray holds it now";
}

TEST_F(SceneObjects, FollowTheAccountAlsoWhenTheyWereMadeBeforeAnyScreenReaderListened) {
    // The case only arises while no accessibility client is active, so the test stops if one is.
    ASSERT_FALSE(QAccessible::isActive());
    // The six parts are there before the first Describe, though the board has no squares yet. This
    // query also makes the objects that the later accounts must reach.
    ASSERT_EQ(Scene()->childCount(), 6);
    EXPECT_EQ(Board()->childCount(), 0);
    window.Describe(Account({"2", "8"}));
    EXPECT_EQ(Board()->childCount(), 2 * kColumns);
    EXPECT_EQ(Names(Tray()), (std::vector<std::string>{"2", "8"}));
    window.Describe(Account({"8"}));
    EXPECT_EQ(Names(Tray()), (std::vector<std::string>{"8"}));
}

TEST_F(SceneObjects, TheKeyboardsSquareHasTheFocusWhileTheWindowHasTheKeyboard) {
    QWidget& widget = *window.impl().widget;
    ASSERT_TRUE(GiveKeyboard(widget));
    SceneAccount account = Account({});
    window.Describe(account);
    // The account names no cursor square yet, so no child can have the focus.
    EXPECT_EQ(Scene()->focusChild(), nullptr);
    EXPECT_TRUE(Scene()->state().focused) << "without the cursor the whole scene has the focus";
    account.cursorSquare = 4;
    window.Describe(account);
    EXPECT_EQ(Scene()->focusChild(), Board()->child(4));
    // Every square can take the focus, but only square 4 has it.
    for (int i = 0; i < Board()->childCount(); ++i) {
        EXPECT_EQ(Board()->child(i)->state().focused, i == 4) << i;
        EXPECT_TRUE(Board()->child(i)->state().focusable) << i;
    }
    EXPECT_FALSE(Scene()->state().focused);
    // The account still names square 4. Losing the widget's focus must be enough to take the focus
    // from the square, without another Describe.
    widget.clearFocus();
    EXPECT_FALSE(Board()->child(4)->state().focused) << "the window lost the keyboard";
    EXPECT_EQ(Scene()->focusChild(), nullptr);
}
