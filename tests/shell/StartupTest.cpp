// Start-up and shutdown of the program: the order of their steps and the main window they build.
#include "CKazuroApp.h"
#include "CSettingsFile.h"
#include "CommandIds.h"
#include "MatchFile.h"
#include "RecordingSound.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Qt lists hidden top-level widgets too, so visibility is checked. The result is null before the
// window is shown, which lets the log tell a splash before the window from one over it.
QMainWindow* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
// Binary mode keeps "\r\n" as it is stored, so line endings can be compared.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program run whose services write every step into one log.
struct RecordedRun {
    // The folder and the log are declared before the app and so outlive it: members are destroyed
    // in reverse order, and closing the app still writes the settings file and adds to the log.
    QTemporaryDir folder;
    std::vector<std::string> log;
    std::unique_ptr<CKazuroApp> app;

    // An empty settings text means that no kazuro.ini is there at the start. An empty state or
    // preferences folder leaves that service as CAppServices sets it up. The services keep this
    // pointer, so a run must stay where it was built.
    explicit RecordedRun(const std::string& settings = {}, int toolbarId = 128,
                         const std::string& stateFolder = {}, StartupOptions startup = {},
                         const std::string& preferencesFolder = {}) {
        // The file has to be there before InitInstance reads the settings.
        if (!settings.empty())
            std::ofstream(Path(), std::ios::binary) << settings;
        CAppServices services;
        // RecordingSound calls this function before it adds "stop", so a stop leaves two entries:
        // whether kazuro.ini had any text at that moment, then the stop itself. That is how the
        // log proves that the settings were written first.
        services.sound = std::make_unique<RecordingSound>(
            log, [this] { log.push_back(FileText(Path()).empty() ? "no file" : "file written"); });
        // Adds an entry each time the program asks for the folder, so both reading and writing the
        // settings can show up in the log.
        services.settingsFolder = [this] {
            log.push_back("settings");
            return folder.path().toStdString();
        };
        // Stands in for the splash and returns at once. The entry tells whether the main window
        // was already visible when the splash was due.
        services.runSplash = [this] {
            log.push_back(ShownMainWindow() ? "splash over the window" : "splash");
        };
        services.toolbarId = toolbarId;
        if (!stateFolder.empty())
            services.stateFolder = [stateFolder] { return stateFolder; };
        if (!preferencesFolder.empty())
            services.preferencesFolder = [preferencesFolder] { return preferencesFolder; };
        app = std::make_unique<CKazuroApp>(std::move(services), std::move(startup));
    }

    std::string Path() const { return folder.path().toStdString() + "/kazuro.ini"; }
};

// Lists a menu depth first. Separators become "-", and the items of a submenu follow their parent
// with one more ">" for each level, so Draft under Animation comes back as ">&Draft".
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            for (const QString& sub : MenuTexts(*action->menu()))
                texts << u'>' + sub;
    }
    return texts;
}

} // namespace

TEST(Startup, ReadsSettingsThenPlaysTheOpeningCueThenShowsTheSplashBeforeTheWindow) {
    RecordedRun run;
    ASSERT_TRUE(run.app->InitInstance());
    // InitInstance has returned by now, so this entry comes after those the services made and
    // completes the order.
    run.log.push_back(ShownMainWindow() ? "window shown" : "window hidden");
    EXPECT_EQ(run.log, (std::vector<std::string>{"settings", "cue 140", "splash", "window shown"}));
}

TEST(Startup, WithSoundOffInTheSettingsPlaysNoOpeningCueButStillShowsTheSplash) {
    RecordedRun run("sound=0\n");
    ASSERT_TRUE(run.app->InitInstance());
    EXPECT_EQ(run.log, (std::vector<std::string>{"settings", "splash"}));
}

TEST(Shutdown, WritesTheSettingsThenStopsTheSounds) {
    RecordedRun run("anime=5\nsound=0\n");
    ASSERT_TRUE(run.app->InitInstance());
    // Drops the entries of the start, so that the comparison sees the shutdown alone.
    run.log.clear();
    // Destroying the app is the shutdown under test. The run itself lives on, so its log and its
    // folder can still be read.
    run.app.reset();
    EXPECT_EQ(run.log, (std::vector<std::string>{"settings", "file written", "stop"}));
    // Four keys were not in the file and come out with their default values, and the "\n" line
    // ends that were read are written back as "\r\n".
    EXPECT_EQ(FileText(run.Path()),
              "anime=5\r\nsound=0\r\nlevel=1\r\nround=4\r\nundo=1\r\nnavi=1\r\n");
}

TEST(Startup, AToolbarThatCannotBeCreatedEndsTheStartWithTheFrameworksMessage) {
    // No toolbar can be created for the id 999, which makes the start fail.
    RecordedRun run({}, 999);
    QString shown;
    // The timer is set before InitInstance because the message box blocks that call. It fires in
    // the box's own event loop, notes the text and closes the box so that InitInstance can return.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + u'|' + box->text();
            QMetaObject::invokeMethod(box, "accept");
        }
    });
    EXPECT_FALSE(run.app->InitInstance());
    EXPECT_EQ(shown, QStringLiteral("Kazuro|Failed to create empty document."));
    EXPECT_EQ(ShownMainWindow(), nullptr);
}

// Starts a fresh program for each test and finds its window. A failed ASSERT in SetUp keeps the
// test body from running with a null window. The window pointer is borrowed: the window goes when
// the run does.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.app->InitInstance());
        window = ShownMainWindow();
        ASSERT_NE(window, nullptr);
    }

    RecordedRun run;
    QMainWindow* window = nullptr;
};

TEST_F(MainWindow, IsCaptionedKazuroAndCannotBeResizedOrMaximised) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kazuro"));
    // Equal minimum and maximum sizes are what fix the size of the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MainWindow, GivesTheViewExactlyTheSceneBelowTheToolbar) {
    // The size is that of the central widget, without menu bar and toolbar, so a wrong window
    // height would show here.
    EXPECT_EQ(window->centralWidget()->size(), QSize(328, 346));
    auto* toolBar = window->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(window->toolBarArea(toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
}

// The window follows the toolbar so that the view shows the whole scene and nothing else.
void ExpectTheWholeSceneAndNothingElse(QMainWindow& window, const char* where) {
    // The layout settles once the event that moved the toolbar is done.
    QApplication::processEvents();
    // A second pass handles what the first one posted, such as the layout request that follows the
    // toolbar's move.
    QApplication::processEvents();
    QWidget* view = window.centralWidget();
    EXPECT_EQ(view->size(), QSize(328, 346)) << where;
    EXPECT_TRUE(window.rect().contains(view->geometry())) << where;
    // A window larger than its size hint would leave a bare strip beside or below the view, and a
    // smaller one would cut the view.
    EXPECT_EQ(window.size(), window.sizeHint()) << where;
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << where << ": the size stays fixed";
}

TEST_F(MainWindow, ShowsTheWholeSceneWhenTheToolbarIsHiddenAndShownAgain) {
    // Kept from before the toolbar is hidden: the window must become lower than this without it
    // and return to exactly this size with it.
    const QSize outer = window->size();
    run.app->Commands().Execute(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(run.app->MainFrame()->Frame().IsToolBarVisible());
    ExpectTheWholeSceneAndNothingElse(*window, "hidden");
    EXPECT_LT(window->height(), outer.height()) << "no grey band below the scene";
    run.app->Commands().Execute(ID_VIEW_TOOLBAR);
    ExpectTheWholeSceneAndNothingElse(*window, "shown again");
    EXPECT_EQ(window->size(), outer);
}

TEST_F(MainWindow, ShowsTheWholeSceneWhereverTheToolbarIsDocked) {
    auto* toolBar = window->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    // The toolbar starts at the top, so with top as the last entry each step really moves it,
    // including the way back.
    const std::pair<Qt::ToolBarArea, const char*> areas[] = {{Qt::LeftToolBarArea, "left"},
                                                             {Qt::RightToolBarArea, "right"},
                                                             {Qt::BottomToolBarArea, "bottom"},
                                                             {Qt::TopToolBarArea, "top"}};
    for (const auto& [area, where] : areas) {
        // For a toolbar the window already has, addToolBar moves it to the new area instead of
        // adding a second one.
        window->addToolBar(area, toolBar);
        EXPECT_EQ(window->toolBarArea(toolBar), area);
        ExpectTheWholeSceneAndNothingElse(*window, where);
    }
}

TEST_F(MainWindow, OffersNoMaximiseButtonAndNoContextMenuOfItsOwn) {
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // A Qt main window by default answers a right click on these places with a popup menu for
    // showing and hiding its toolbars.
    for (QWidget* place : {static_cast<QWidget*>(window->menuBar()),
                           static_cast<QWidget*>(window->findChild<QToolBar*>())}) {
        // The event carries the position twice, once within the widget and once on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                place->mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers the click before it returns. The events processed after it give a
        // menu that opens later the chance to appear before the check.
        QApplication::sendEvent(place, &event);
        QApplication::processEvents();
        // An open popup menu is a top-level widget of its own. Closed menus can be in this list
        // too, so the check looks for visible ones.
        const auto popups = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(popups.begin(), popups.end(), [](QWidget* w) {
            return qobject_cast<QMenu*>(w) && w->isVisible();
        })) << "a right click opened a menu";
    }
}

TEST_F(MainWindow, HasTheMenuWithEveryItemAndMnemonic) {
    QStringList texts;
    // The texts of the menu bar carry no mark, their items one ">" and the items of submenus two,
    // so the list below fixes order and nesting as well as the wording with its mnemonics.
    for (const QAction* top : window->menuBar()->actions()) {
        texts << top->text();
        for (const QString& item : MenuTexts(*top->menu()))
            texts << u'>' + item;
    }
    EXPECT_EQ(texts, (QStringList{"&Game",
                                  ">&New...",
                                  ">&Continue",
                                  ">&Open...",
                                  ">&Save",
                                  ">Save &As...",
                                  ">-",
                                  ">&Reset",
                                  ">&Undo",
                                  ">Re&do",
                                  ">&Hint",
                                  ">-",
                                  ">E&xit",
                                  "&Setting",
                                  ">&Animation",
                                  ">>&Draft",
                                  ">>&Normal",
                                  ">>&Proof",
                                  ">&Sound",
                                  ">>On(&1)",
                                  ">>Off(&0)",
                                  "&View",
                                  ">&Toolbar",
                                  ">-",
                                  ">Zoom &In",
                                  ">Zoom &Out",
                                  ">&Actual Size",
                                  "&Help",
                                  ">&About Kazuro...",
                                  ">&Introduction..."}));
}

TEST_F(MainWindow, HasFourToolbarButtonsWithTheirTooltips) {
    auto* toolBar = window->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    QStringList tips;
    // Separators are actions too, so the exact list also shows that nothing stands between the
    // four buttons.
    for (const QAction* action : toolBar->actions())
        tips << action->toolTip();
    EXPECT_EQ(tips, (QStringList{"New Game", "Reset", "Undo", "Introduction"}));
    EXPECT_EQ(toolBar->iconSize(), QSize(16, 15));
}

// A disabled button's picture is grey and clearly lighter than the enabled one, as a person
// sees it on the toolbar.
TEST_F(MainWindow, DisabledToolbarButtonsArePlainlyGreyed) {
    auto* toolBar = window->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    for (const QAction* action : toolBar->actions()) {
        // Both pictures are asked for at the toolbar's icon size, so they are the ones a person
        // sees there.
        const QImage normal = action->icon().pixmap(QSize(16, 15), QIcon::Normal).toImage();
        const QImage disabled = action->icon().pixmap(QSize(16, 15), QIcon::Disabled).toImage();
        // The loops read both images at the same coordinates, so different sizes must end the test
        // before a pixel outside one of them is read.
        ASSERT_EQ(normal.size(), disabled.size());
        // Counts the pixels that are not fully transparent in the enabled picture; the share of
        // faded pixels is measured against these.
        int shown = 0;
        // A pixel counts here when its grey value changes by 30 or more, as from 40 to 120, or
        // when at most half of its opacity is left, as from 255 to 127.
        int lighter = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const QColor before = normal.pixelColor(x, y);
                const QColor after = disabled.pixelColor(x, y);
                if (before.alpha() == 0)
                    continue;
                ++shown;
                // Saturation runs from 0 to 255, so up to 8 allows for rounding and still means
                // grey.
                EXPECT_LE(after.hsvSaturation(), 8) << action->toolTip().toStdString();
                // Seen over the grey button face, the picture fades towards it.
                lighter += std::abs(qGray(before.rgb()) - qGray(after.rgb())) >= 30 ||
                           after.alpha() <= before.alpha() / 2;
            }
        // Asks for at least three quarters without a division: of 100 shown pixels, 75 must have
        // faded, as 75 * 4 = 100 * 3.
        EXPECT_GE(lighter * 4, shown * 3) << action->toolTip().toStdString();
    }
}

TEST_F(MainWindow, ChecksTheAnimationAndSoundItemsThatTheSettingsHold) {
    // Finds an action by its text including the mnemonic mark, among the window's children at any
    // depth, so items of submenus are found too.
    const auto item = [this](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == text)
                return action;
        // The cast gives this return the same type as the one in the loop, which a lambda without
        // a declared return type needs.
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item("&Proof"), nullptr);
    // Brings the check marks up to date before they are read for the first time. This run had no
    // settings file, so Normal and On are the defaults.
    run.app->MainFrame()->Frame().UpdateCommandStates();
    EXPECT_TRUE(item("&Normal")->isChecked());
    EXPECT_TRUE(item("On(&1)")->isChecked());
    // No refresh is called from here on: the marks must follow as soon as an item is triggered,
    // and the other items of the group must lose theirs.
    item("&Proof")->trigger();
    EXPECT_TRUE(item("&Proof")->isChecked());
    EXPECT_FALSE(item("&Normal")->isChecked());
    EXPECT_FALSE(item("&Draft")->isChecked());
    item("Off(&0)")->trigger();
    EXPECT_TRUE(item("Off(&0)")->isChecked());
    EXPECT_FALSE(item("On(&1)")->isChecked());
    EXPECT_EQ(run.log.back(), "stop");
}

TEST_F(MainWindow, TurningSoundOnPlaysNothingAndOffSilencesAtOnce) {
    // Removes the opening cue of the start, which would otherwise count as a sound played here.
    run.log.clear();
    run.app->Commands().Execute(ID_SOUND_ON);
    EXPECT_TRUE(run.log.empty());
    run.app->Commands().Execute(ID_SOUND_OFF);
    ASSERT_FALSE(run.log.empty());
    // Only the last entry is compared, since the stop callback of the run adds an entry of its own
    // before "stop".
    EXPECT_EQ(run.log.back(), "stop");
    EXPECT_EQ(std::count_if(run.log.begin(), run.log.end(),
                            [](const std::string& entry) { return entry.starts_with("cue"); }),
              0);
}

// The items of a top-level menu that show a key, with the key they show.
QStringList ShownKeys(QMainWindow& window, int menu) {
    QStringList shown;
    // The index counts the menus from the left, 0 for Game and 2 for View, and must be one that
    // exists. Items of a submenu keep their ">" here, so they match no action's text and are left
    // out.
    for (const QString& item : MenuTexts(*window.menuBar()->actions().at(menu)->menu()))
        for (const QAction* action : window.findChildren<QAction*>())
            if (action->text() == item && !action->shortcut().isEmpty())
                shown << item + u' ' + action->shortcut().toString(QKeySequence::PortableText);
    return shown;
}

TEST_F(MainWindow, TheMenuShowsTheUsualKeysOfItsCommands) {
    // The whole list is compared, so a key on Continue, which shows none, would fail the test too.
    EXPECT_EQ(ShownKeys(*window, 0),
              (QStringList{"&New... Ctrl+N", "&Open... Ctrl+O", "&Save Ctrl+S",
                           "Save &As... Ctrl+Shift+S", "&Reset F5", "&Undo Ctrl+Z",
                           "Re&do Ctrl+Shift+Z", "&Hint H", "E&xit Ctrl+Q"}));
    EXPECT_EQ(ShownKeys(*window, 2),
              (QStringList{"Zoom &In Ctrl++", "Zoom &Out Ctrl+-", "&Actual Size Ctrl+0"}));
}

// Answers the next file box with the path, or cancels it when the path is empty; records that
// a box was shown.
void AnswerFileBox(const QString& path, bool* shown = nullptr) {
    // Must be called before the command that opens the box, since that command blocks until the
    // box is closed. The timer then fires in the box's event loop. It holds copies of the path and
    // the pointer, so the bool must outlive it.
    QTimer::singleShot(0, [path, shown] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (shown)
            *shown = true;
        if (path.isEmpty())
            return box->reject();
        box->selectFile(path);
        // QFileDialog keeps accept protected, so the slot is called by its name.
        QMetaObject::invokeMethod(box, "accept");
    });
}

// Waits for the next message box, notes its caption and text, and closes it.
void AnswerMessageBox(QString* shown) {
    // Sets itself again every 10 ms until a message box is the active one. It can therefore be
    // started together with the answer to a file box that comes first. The caller's string must
    // live until then.
    QTimer::singleShot(10, [shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return AnswerMessageBox(shown);
        *shown = box->windowTitle() + u'|' + box->text();
        QMetaObject::invokeMethod(box, "accept");
    });
}

// Puts a running match of level 0 with two rounds on the board without the dialog for a new game.
// The tests recognise it by these numbers: its file starts with "new_match 0 2 ".
void StartMatch(CKazuroView& view) {
    view.Game().NewMatch(0, 2, 5);
    view.Game().NextRound();
    view.Game().StartRound();
}

TEST_F(MainWindow, SavingAMatchAsksForAFileOnceThenWritesThereAndKeepsTheCaption) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/saved.kazuro";
    StartMatch(run.app->MainFrame()->View());
    AnswerFileBox(path);
    run.app->Commands().Execute(ID_FILE_SAVE);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(FileText(path.toStdString()).starts_with("# kazuro match 1\nnew_match 0 2 "));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kazuro"));
    // Replaces the saved match with other text, so that finding a match there again proves that
    // the second save wrote to this file.
    std::ofstream(path.toStdString()) << "something";
    run.app->Commands().Execute(ID_FILE_SAVE);
    EXPECT_TRUE(FileText(path.toStdString()).starts_with("# kazuro match 1\n"))
        << "the second save writes to the same file unasked";
    // Without a path the box is cancelled, so this part checks that Save As asks even though the
    // match already has a file.
    bool asked = false;
    AnswerFileBox({}, &asked);
    run.app->Commands().Execute(ID_FILE_SAVE_AS);
    EXPECT_TRUE(asked) << "Save As always asks";
}

TEST_F(MainWindow, OpeningASavedMatchShowsItAndKeepsTheCaption) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/mine.kazuro";
    // The first two numbers after new_match are the level, 2, and the rounds, 3. The second line
    // puts a 9 on the cell that Cell(1, 0) returns.
    std::ofstream(path.toStdString()) << "# kazuro match 1\nnew_match 2 3 10 3 17 8 25 1 12 20 5\n"
                                         "place 1 0 9\n";
    AnswerFileBox(path);
    run.app->Commands().Execute(ID_FILE_OPEN);
    const CGame& game = run.app->MainFrame()->View().Game();
    EXPECT_EQ(game.Level(), 2);
    EXPECT_EQ(game.Rounds(), 3);
    ASSERT_NE(game.Cell(1, 0), nullptr);
    EXPECT_EQ(game.Cell(1, 0)->m_number, 9);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kazuro"));
}

TEST_F(MainWindow, AFileThatHoldsNoMatchIsRefusedInAMessageThatNamesTheLine) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/broken.kazuro";
    std::ofstream(path.toStdString()) << "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\n"
                                         "place 1 1 9\n";
    // The match on the board has two rounds and the one in the file has one, so the number of
    // rounds tells at the end which of them is there.
    StartMatch(run.app->MainFrame()->View());
    const std::string before = FileText(path.toStdString());
    QString shown;
    // Both answers are set up before the command, which shows the file box and then the refusal
    // before it returns. While the file box is still open, the second answer finds no message box
    // and waits on.
    AnswerFileBox(path);
    AnswerMessageBox(&shown);
    run.app->Commands().Execute(ID_FILE_OPEN);
    EXPECT_EQ(shown, "Kazuro|The match in \"" + path +
                         "\" cannot be opened:\nline 3: place: 9 does not fit row 2, column 2, "
                         "which takes no number until its row or its column has numbers on both "
                         "sides of it.\nThe match on the board is as it was.");
    EXPECT_EQ(run.app->MainFrame()->View().Game().Rounds(), 2) << "the match on the board stays";
}

TEST(Startup, AMatchNamedOnTheCommandLineIsOnTheBoardOnceTheWindowShows) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/given.kazuro";
    std::ofstream(path) << "# kazuro match 1\nnew_match 3 2 10 3 17 8 25 1 12 20 5\n"
                           "place 1 0 9\n";
    // The path is the second of the options. The first stays unset, and the toolbar id is the
    // default, given only to reach the options.
    RecordedRun run({}, 128, {}, StartupOptions{std::nullopt, path});
    ASSERT_TRUE(run.app->InitInstance());
    const CGame& game = run.app->MainFrame()->View().Game();
    EXPECT_EQ(game.Level(), 3);
    EXPECT_EQ(game.Rounds(), 2);
    EXPECT_EQ(game.Cell(1, 0)->m_number, 9);
}

// A file's name is the system's bytes, as the command line gives them, UTF-8 or not.
TEST(Startup, AMatchNamedOnTheCommandLineInBytesThatAreNoUtf8IsOnTheBoard) {
    QTemporaryDir folder;
    // The bytes ff, fe and e9 do not form valid UTF-8 here, so a detour through a QString would
    // change the name and the file would not be found.
    const std::string path = folder.path().toStdString() + "/\xff\xfe m\xe9tch.kazuro";
    std::ofstream(path) << "# kazuro match 1\nnew_match 3 2 10 3 17 8 25 1 12 20 5\n"
                           "place 1 0 9\n";
    {
        // A refusal would wait in its box, which is noted and closed.
        QString refused;
        // No box is expected, so this is a repeating timer and not AnswerMessageBox. A refusal
        // would otherwise block InitInstance, and the test would hang instead of failing.
        QTimer boxes;
        boxes.callOnTimeout([&refused] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refused = box->text();
                box->accept();
            }
        });
        boxes.start(10);
        // Declared after the timer and so destroyed before it, which means that a box shown while
        // the program closes would be answered too.
        RecordedRun run({}, 128, {}, StartupOptions{std::nullopt, path});
        ASSERT_TRUE(run.app->InitInstance());
        EXPECT_EQ(refused.toStdString(), "");
        const CGame& game = run.app->MainFrame()->View().Game();
        EXPECT_TRUE(game.IsMatchRunning());
        EXPECT_EQ(game.Level(), 3);
    }
    // Qt's folder cannot name it to remove it.
    std::filesystem::remove(path);
}

TEST(Startup, AMatchOnTheCommandLineThatCannotBeOpenedIsRefusedOverTheWindow) {
    QTemporaryDir folder;
    // No file is made under this name, which is what makes opening it fail.
    const std::string path = folder.path().toStdString() + "/missing.kazuro";
    RecordedRun run({}, 128, {}, StartupOptions{std::nullopt, path});
    QString shown;
    bool overTheWindow = false;
    // Nothing in this test runs the event loop before InitInstance, so the timer can fire only
    // while that call is still at work. It looks whether the window is already visible then.
    QTimer::singleShot(10, [&] { overTheWindow = ShownMainWindow() != nullptr; });
    AnswerMessageBox(&shown);
    ASSERT_TRUE(run.app->InitInstance());
    // Only the beginning is compared, up to the point where the reason for the refusal follows.
    EXPECT_TRUE(shown.startsWith("Kazuro|The match in \"" + QString::fromStdString(path) +
                                 "\" cannot be opened"))
        << shown.toStdString();
    EXPECT_TRUE(overTheWindow);
    EXPECT_FALSE(run.app->MainFrame()->View().Game().IsMatchRunning());
}

TEST(Shutdown, KeepsTheMatchTheWindowClosesOnAndTheNextStartContinuesIt) {
    QTemporaryDir state;
    // This folder does not exist yet and nothing in the test makes it, so the program has to
    // create it to keep the match.
    const std::string folder = state.path().toStdString() + "/kazuro";
    std::string shown;
    {
        // The block ends the first run, since the match is kept when the program closes. The game
        // belongs to that run, so its text is copied to a string that outlives the block.
        RecordedRun run({}, 128, folder);
        ASSERT_TRUE(run.app->InitInstance());
        // Nothing has been kept in the new folder, so there is no match to continue.
        EXPECT_FALSE(run.app->Commands().State(ID_GAME_CONTINUE).IsEnabled());
        CGame& game = run.app->MainFrame()->View().Game();
        game.NewMatch(0, 2, 9);
        game.NextRound();
        game.StartRound();
        // Any legal move will do. It makes the match differ from a freshly started one, so the
        // comparison shows that moves are kept too.
        ASSERT_TRUE(game.PlaceOn(game.LegalMoves().front()));
        shown = WriteMatchFile(game, false);
    }
    EXPECT_EQ(FileText(folder + "/match.kazuro"), shown);
    // A second run with its own settings folder and log shares only the state folder with the
    // first, so the match can come only from there.
    RecordedRun next({}, 128, folder);
    ASSERT_TRUE(next.app->InitInstance());
    ASSERT_TRUE(next.app->Commands().State(ID_GAME_CONTINUE).IsEnabled());
    next.app->Commands().Execute(ID_GAME_CONTINUE);
    EXPECT_EQ(WriteMatchFile(next.app->MainFrame()->View().Game(), false), shown);
    EXPECT_FALSE(next.app->Commands().State(ID_GAME_CONTINUE).IsEnabled())
        << "the kept match is the one on the board";
}

namespace {

// The home folder, replaced by one of the test's own while it lives.
class OwnHome {
public:
    // The members are set up first, in the order of their declaration: the folder is made and the
    // old value is saved before HOME is changed.
    OwnHome() : m_before(qgetenv("HOME")) { qputenv("HOME", m_home.path().toUtf8()); }
    // Puts the old value back before the members are destroyed, so HOME never names a folder that
    // is already gone.
    ~OwnHome() { qputenv("HOME", m_before); }
    QString Path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_before;
};

// Answers the next file box with the path, or cancels it without one, noting the folder it
// opened in and the file it proposed.
void AnswerFileBoxNoting(const QString& path, QString* folder, QStringList* proposed) {
    // Copies the path and both pointers, so the strings they point to must live until the box has
    // come. Folder and proposal are noted first, because selecting a file would change them.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *folder = box->directory().absolutePath();
        *proposed = box->selectedFiles();
        if (path.isEmpty())
            return box->reject();
        box->selectFile(path);
        QMetaObject::invokeMethod(box, "accept");
    });
}

} // namespace

// The folder of the match last saved or opened is kept in kazuro-desktop.conf, beside
// kazuro.ini, for the next run; the first box of all opens in the home folder, never in the
// folder the program started from.
TEST(MatchFolder, TheFileBoxesOpenWhereTheLastMatchWasSavedOrOpenedInAnyRun) {
    // Set before the program starts, so the home folder it sees is the empty one of this test.
    const OwnHome home;
    QTemporaryDir settings;
    QTemporaryDir matches;
    const QString saved = matches.path() + "/saved.kazuro";
    QString folder;
    QStringList proposed;
    {
        // Only the preferences folder is shared by the two runs; each has its own folder for the
        // settings file.
        RecordedRun run({}, 128, {}, {}, settings.path().toStdString());
        ASSERT_TRUE(run.app->InitInstance());
        StartMatch(run.app->MainFrame()->View());
        AnswerFileBoxNoting(saved, &folder, &proposed);
        run.app->Commands().Execute(ID_FILE_SAVE_AS);
        EXPECT_EQ(folder, home.Path()) << "no match was saved or opened before";
        ASSERT_TRUE(QFile::exists(saved));
        // Cancelled this time, as only the proposal matters. The save before it has made
        // saved.kazuro the file of the match.
        AnswerFileBoxNoting({}, &folder, &proposed);
        run.app->Commands().Execute(ID_FILE_SAVE_AS);
        EXPECT_EQ(proposed, QStringList{saved}) << "Save As proposes the match's own file";
    }
    // Read after the block has closed the first run. A missing file would read as empty text and
    // fail here as well.
    EXPECT_NE(FileText(settings.path().toStdString() + "/kazuro-desktop.conf").find("[files]"),
              std::string::npos);
    EXPECT_EQ(
        FileText(settings.path().toStdString() + "/kazuro.ini").find(matches.path().toStdString()),
        std::string::npos)
        << "kazuro.ini keeps its six lines";
    RecordedRun next({}, 128, {}, {}, settings.path().toStdString());
    ASSERT_TRUE(next.app->InitInstance());
    AnswerFileBoxNoting(saved, &folder, &proposed);
    next.app->Commands().Execute(ID_FILE_OPEN);
    // The second run has saved and opened nothing yet, so it can know this folder only from the
    // preferences that the first one left.
    EXPECT_EQ(folder, matches.path());
    EXPECT_TRUE(next.app->MainFrame()->View().Game().IsMatchRunning());
}
