// The main window's keys from the program's accelerator table: each reaches its command through
// the shortcuts, the menu shows a command's first key, and the keys of no command do nothing.
#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameWindow.h"
#include "ResourceIds.h"
#include "Window.h"
#include "qt/WindowImpl.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The commands of menu 128 whose keys the table gives, with the text of their menu item.
struct KeyedCommand {
    // SetUp registers a recording handler for this id, so a row here is enough to have the command
    // noticed when it runs.
    int id;
    // Matched whole against the action's text, ampersands included, so a changed mnemonic makes
    // the lookup in Item fail.
    const char* item;
    // Spelled as Qt's portable text. A command's further keys, such as F2 for New or Alt+Backspace
    // for Undo, stand only among the key cases.
    const char* shown;
};
constexpr KeyedCommand kKeyed[] = {
    {ID_GAME_NEW, "&New...", "Ctrl+N"},      {ID_FILE_OPEN, "&Open...", "Ctrl+O"},
    {ID_FILE_SAVE, "&Save", "Ctrl+S"},       {ID_FILE_SAVE_AS, "Save &As...", "Ctrl+Shift+S"},
    {ID_GAME_RESET, "&Reset", "F5"},         {ID_GAME_UNDO, "&Undo", "Ctrl+Z"},
    {ID_GAME_REDO, "Re&do", "Ctrl+Shift+Z"}, {ID_GAME_HINT, "&Hint", "H"},
    {ID_APP_EXIT, "E&xit", "Ctrl+Q"},        {ID_HELP_INTRODUCTION, "&Introduction...", "F1"},
};

struct KeyCase {
    // Parsed by QKeySequence in Press, and stripped to letters and digits for the test's name, so
    // two cases must still differ after that.
    const char* key;
    int command;
};
// GoogleTest finds this by argument-dependent lookup and prints the key in place of the struct's
// raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.key;
}

// Cut, copy, paste and the panes: keys of the classic table that reach no command.
constexpr int kNoCommand = 0;
constexpr int kClassicIds[] = {57635, 57634, 57637, 57680, 57681};

class FrameKeys : public ::testing::Test {
protected:
    void SetUp() override {
        for (const KeyedCommand& command : kKeyed)
            Record(command.id);
        // Commands without a row in kKeyed are recorded too, so a key wired to one of them by
        // mistake shows up in ran.
        for (int id : {ID_GAME_CONTINUE, ID_ANIME_DRAFT, ID_ANIME_NOMAL, ID_ANIME_PROOF,
                       ID_SOUND_ON, ID_SOUND_OFF, ID_VIEW_TOOLBAR, ID_APP_ABOUT})
            Record(id);
        ASSERT_TRUE(frame.LoadMenu(kMainResource));
        ASSERT_TRUE(frame.LoadAccelerators(kMainResource));
        frame.SetView(view);
        frame.Show();
        QWidget* widget = view.impl().widget;
        // A window's shortcuts answer only while it is active, so the test waits for that before
        // giving the view the focus. Without the wait, the cases that expect no command could pass
        // for the wrong reason.
        QApplication::setActiveWindow(widget->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
        widget->setFocus();
    }

    // The id is captured by value and appended per run, so a command that runs twice for one press
    // leaves two entries and fails the comparison with a single one.
    void Record(int id) {
        commands.OnCommand(id, [this, id] { ran.push_back(id); });
    }

    // Presses the key on the view, where the keyboard is while a person plays.
    void Press(const char* key) {
        // Takes the first chord of the sequence: "Ctrl+Shift+S" becomes the key S with the Control
        // and Shift modifiers.
        const QKeyCombination combination = QKeySequence(QString::fromLatin1(key))[0];
        QTest::keyClick(view.impl().widget, combination.key(), combination.keyboardModifiers());
    }

    // Searches the whole window that holds the view and gives the first action with this text, or
    // null, which the caller has to check.
    QAction* Item(const char* text) {
        for (QAction* action : view.impl().widget->window()->findChildren<QAction*>())
            if (action->text() == QString::fromUtf8(text))
                return action;
        return nullptr;
    }

    // The frame is built from the command table, so the table must be declared before it;
    // destruction then runs the other way round.
    CommandTable commands;
    FrameWindow frame{commands};
    Window view{328, 346};
    std::vector<int> ran;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one from FrameKeys.
class FrameKeyCases : public FrameKeys, public ::testing::WithParamInterface<KeyCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, FrameKeyCases,
    ::testing::Values(KeyCase{"Ctrl+N", ID_GAME_NEW}, KeyCase{"F2", ID_GAME_NEW},
                      KeyCase{"Ctrl+O", ID_FILE_OPEN}, KeyCase{"Ctrl+S", ID_FILE_SAVE},
                      KeyCase{"Ctrl+Shift+S", ID_FILE_SAVE_AS}, KeyCase{"F5", ID_GAME_RESET},
                      KeyCase{"Ctrl+Z", ID_GAME_UNDO}, KeyCase{"Alt+Backspace", ID_GAME_UNDO},
                      KeyCase{"Ctrl+Shift+Z", ID_GAME_REDO}, KeyCase{"Ctrl+Y", ID_GAME_REDO},
                      KeyCase{"H", ID_GAME_HINT}, KeyCase{"F1", ID_HELP_INTRODUCTION},
                      KeyCase{"Ctrl+Q", ID_APP_EXIT}, KeyCase{"Ctrl+X", kNoCommand},
                      KeyCase{"Shift+Del", kNoCommand}, KeyCase{"Ctrl+C", kNoCommand},
                      KeyCase{"Ctrl+Ins", kNoCommand}, KeyCase{"Ctrl+V", kNoCommand},
                      KeyCase{"Shift+Ins", kNoCommand}, KeyCase{"F6", kNoCommand},
                      KeyCase{"Shift+F6", kNoCommand}),
    [](const auto& info) {
        // Test names may hold no plus sign, so "Ctrl+Shift+S" becomes "CtrlShiftS". The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.key; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

} // namespace

TEST_P(FrameKeyCases, EachKeyReachesItsCommandAndTheClassicTablesOthersNone) {
    Press(GetParam().key);
    if (GetParam().command == kNoCommand)
        EXPECT_TRUE(ran.empty());
    else
        EXPECT_EQ(ran, std::vector<int>{GetParam().command});
}

TEST_F(FrameKeys, TheMenuShowsEachCommandsFirstKey) {
    for (const KeyedCommand& command : kKeyed) {
        QAction* item = Item(command.item);
        ASSERT_NE(item, nullptr) << command.item;
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(command.shown))
            << command.item;
    }
}

TEST_F(FrameKeys, TheKeyOfACommandThatIsNotOfferedDoesNothing) {
    bool offered = false;
    // The handler reads offered by reference, so the test flips the variable and calls
    // UpdateCommandStates to have it asked again. The second press proves that the first was
    // silent because the command was disabled, not because the key was dead.
    commands.OnUpdateCommandUI(ID_GAME_UNDO, [&offered](CCmdUI& ui) { ui.Enable(offered); });
    frame.UpdateCommandStates();
    Press("Ctrl+Z");
    EXPECT_TRUE(ran.empty());
    offered = true;
    frame.UpdateCommandStates();
    Press("Ctrl+Z");
    EXPECT_EQ(ran, std::vector<int>{ID_GAME_UNDO});
}

// Qt treats a key shared by two enabled actions in one window as ambiguous and triggers neither,
// so a duplicate would silence both commands.
TEST_F(FrameKeys, NoKeyReachesTwoCommands) {
    QList<QKeySequence> seen;
    for (QAction* action : view.impl().widget->window()->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_FALSE(seen.contains(key)) << key.toString().toStdString();
            seen << key;
        }
    }
    // Keeps the test from passing on an empty list; 21 is also the number of key cases above.
    EXPECT_GE(seen.size(), 21);
}
