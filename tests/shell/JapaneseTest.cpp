// The program in Japanese, as a Japanese locale gives it: the menus, the New Game box with every
// text whole at every zoom, and the result box.
#include "CNewGameDlg.h"
#include "CResultDlg.h"
#include "CommandTable.h"
#include "FrameWindow.h"
#include "ModalDriver.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Every test here runs under a Japanese locale and gives the user's back at its end.
class Japanese : public ::testing::Test {
protected:
    // The default locale is shared by the whole process and used by QLocale objects made
    // afterwards, so it is set before a test builds its windows.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    // Runs even when an assertion has ended the test early, so Japanese cannot leak into the tests
    // that follow.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// The texts of the main window's menu bar and of its menus' items, in order.
QStringList MenuTexts() {
    QStringList texts;
    // Finds the window by its type among the top-level widgets. With several main windows alive
    // the last one found counts, so a test should keep only one.
    QMainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMainWindow*>(widget))
            window = found;
    // No window gives an empty list, which the caller has to check for: a loop over it would pass
    // without testing anything.
    if (!window)
        return texts;
    // Each entry of the bar must carry a menu, since its items are read directly from it.
    // Separators are listed as "-".
    for (const QAction* top : window->menuBar()->actions()) {
        texts << top->text();
        for (const QAction* item : top->menu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

// True for an empty text as well, so a menu item without a text fails the test below.
bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

TEST_F(Japanese, TheMenuSpeaksJapaneseWithTheSameMnemonics) {
    CommandTable commands;
    FrameWindow frame(commands);
    ASSERT_TRUE(frame.LoadMenu(128));
    const QStringList texts = MenuTexts();
    ASSERT_FALSE(texts.isEmpty());
    // The mnemonic stands in parentheses after the title, as the Japanese word itself has no
    // letter G to underline.
    EXPECT_EQ(texts.first(), QStringLiteral("ゲーム(&G)"));
    for (const QString& text : texts) {
        // One character outside ASCII is enough to pass, which lets the "(&G)" part remain in
        // Latin letters.
        if (text != u"-") {
            EXPECT_FALSE(IsAscii(text)) << text.toStdString() << " is not Japanese";
        }
    }
}

TEST_F(Japanese, TheNewGameBoxShowsEveryTextWholeAtEveryZoom) {
    CommandTable commands;
    FrameWindow mainWindow(commands);
    for (int zoom : {1, 2, 3}) {
        mainWindow.SetZoom(zoom);
        // The box gets pointers to these, so they must outlive it; each zoom starts again from the
        // same values.
        int level = 2, rounds = 3, undo = 1, navi = 0;
        CNewGameDlg box(&level, &rounds, &undo, &navi);
        RunModal(
            [&box] { return box.DoModal(); },
            [zoom](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("新しいゲーム"));
                for (QWidget* control : ControlsOf<QWidget>(d)) {
                    // Reading the text as a Qt property works for buttons and labels alike, which
                    // share no class with a text() of its own.
                    const QString text = control->property("text").toString();
                    if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control))
                        continue;
                    // A push button's size hint includes room its style would like, so only its
                    // text plus 6 pixels has to fit. Other controls are measured by their full
                    // hint.
                    const int needed = qobject_cast<QPushButton*>(control)
                                           ? control->fontMetrics().horizontalAdvance(text) + 6
                                           : control->sizeHint().width();
                    EXPECT_LE(needed, control->width()) << text.toStdString() << " at " << zoom;
                    EXPECT_LE(control->sizeHint().height(), control->height())
                        << text.toStdString() << " at " << zoom;
                }
                // The picture is taken before the click, while the box is still up.
                d.grab().save(
                    QStringLiteral("screenshots/new-game-dialog-ja-zoom-%1.png").arg(zoom));
                // If the Japanese caption were missing, ButtonWithText would give null, Click
                // would fail, and RunModal would close the box.
                Click(ButtonWithText(d, QStringLiteral("キャンセル")));
            });
    }
}

TEST_F(Japanese, TheResultBoxWritesItsTextInJapanese) {
    CResultDlg box(250, 205);
    // The password is asked of the box itself, so the test depends on its being shown and not on
    // its value.
    const QString password = QString::fromStdString(box.GetPassword());
    RunModal([&box] { return box.DoModal(); },
             [&password](QDialog& d) {
                 // LabelWithText compares whole texts, so score, grade, password and the blank
                 // lines between them must all match in a single label.
                 EXPECT_NE(LabelWithText(d, QStringLiteral("得点 : 250 - 205 = 45\n\n段位 : B+\n\n"
                                                           "合言葉 : ") +
                                                password),
                           nullptr);
                 Click(ButtonWithText(d, "OK"));
             });
}

} // namespace
