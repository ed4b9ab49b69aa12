// Start-up and shutdown of the program: the order of their steps and the main window they build.
#include "CKazuroApp.h"
#include "CSettingsFile.h"
#include "CommandIds.h"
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

#include <fstream>
#include <sstream>

namespace {

QMainWindow* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program run whose services write every step into one log.
struct RecordedRun {
    QTemporaryDir folder;
    std::vector<std::string> log;
    std::unique_ptr<CKazuroApp> app;

    explicit RecordedRun(const std::string& settings = {}, int toolbarId = 128) {
        if (!settings.empty())
            std::ofstream(Path(), std::ios::binary) << settings;
        AppServices services;
        services.sound = std::make_unique<RecordingSound>(
            log, [this] { log.push_back(FileText(Path()).empty() ? "no file" : "file written"); });
        services.settingsFolder = [this] {
            log.push_back("settings");
            return folder.path().toStdString();
        };
        services.runSplash = [this] {
            log.push_back(ShownMainWindow() ? "splash over the window" : "splash");
        };
        services.toolbarId = toolbarId;
        app = std::make_unique<CKazuroApp>(std::move(services));
    }

    std::string Path() const { return folder.path().toStdString() + "/kazuro.ini"; }
};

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
    run.log.clear();
    run.app.reset();
    EXPECT_EQ(run.log, (std::vector<std::string>{"settings", "file written", "stop"}));
    EXPECT_EQ(FileText(run.Path()),
              "anime=5\r\nsound=0\r\nlevel=1\r\nround=4\r\nundo=1\r\nnavi=1\r\n");
}

TEST(Startup, AToolbarThatCannotBeCreatedEndsTheStartWithTheFrameworksMessage) {
    RecordedRun run({}, 999);
    QString shown;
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
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MainWindow, GivesTheViewExactlyTheSceneBelowTheToolbar) {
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
    QApplication::processEvents();
    QWidget* view = window.centralWidget();
    EXPECT_EQ(view->size(), QSize(328, 346)) << where;
    EXPECT_TRUE(window.rect().contains(view->geometry())) << where;
    EXPECT_EQ(window.size(), window.sizeHint()) << where;
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << where << ": the size stays fixed";
}

TEST_F(MainWindow, ShowsTheWholeSceneWhenTheToolbarIsHiddenAndShownAgain) {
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
    const std::pair<Qt::ToolBarArea, const char*> areas[] = {{Qt::LeftToolBarArea, "left"},
                                                             {Qt::RightToolBarArea, "right"},
                                                             {Qt::BottomToolBarArea, "bottom"},
                                                             {Qt::TopToolBarArea, "top"}};
    for (const auto& [area, where] : areas) {
        window->addToolBar(area, toolBar);
        EXPECT_EQ(window->toolBarArea(toolBar), area);
        ExpectTheWholeSceneAndNothingElse(*window, where);
    }
}

TEST_F(MainWindow, OffersNoMaximiseButtonAndNoContextMenuOfItsOwn) {
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (QWidget* place : {static_cast<QWidget*>(window->menuBar()),
                           static_cast<QWidget*>(window->findChild<QToolBar*>())}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                place->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(place, &event);
        QApplication::processEvents();
        const auto popups = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(popups.begin(), popups.end(), [](QWidget* w) {
            return qobject_cast<QMenu*>(w) && w->isVisible();
        })) << "a right click opened a menu";
    }
}

TEST_F(MainWindow, HasTheMenuWithEveryItemAndMnemonic) {
    QStringList texts;
    for (const QAction* top : window->menuBar()->actions()) {
        texts << top->text();
        for (const QString& item : MenuTexts(*top->menu()))
            texts << u'>' + item;
    }
    EXPECT_EQ(texts, (QStringList{"&Game",
                                  ">&New...",
                                  ">&Reset",
                                  ">&Undo",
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
        const QImage normal = action->icon().pixmap(QSize(16, 15), QIcon::Normal).toImage();
        const QImage disabled = action->icon().pixmap(QSize(16, 15), QIcon::Disabled).toImage();
        ASSERT_EQ(normal.size(), disabled.size());
        int shown = 0;
        int lighter = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const QColor before = normal.pixelColor(x, y);
                const QColor after = disabled.pixelColor(x, y);
                if (before.alpha() == 0)
                    continue;
                ++shown;
                EXPECT_LE(after.hsvSaturation(), 8) << action->toolTip().toStdString();
                // Seen over the grey button face, the picture fades towards it.
                lighter += std::abs(qGray(before.rgb()) - qGray(after.rgb())) >= 30 ||
                           after.alpha() <= before.alpha() / 2;
            }
        EXPECT_GE(lighter * 4, shown * 3) << action->toolTip().toStdString();
    }
}

TEST_F(MainWindow, ChecksTheAnimationAndSoundItemsThatTheSettingsHold) {
    const auto item = [this](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item("&Proof"), nullptr);
    run.app->MainFrame()->Frame().UpdateCommandStates();
    EXPECT_TRUE(item("&Normal")->isChecked());
    EXPECT_TRUE(item("On(&1)")->isChecked());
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
    run.log.clear();
    run.app->Commands().Execute(ID_SOUND_ON);
    EXPECT_TRUE(run.log.empty());
    run.app->Commands().Execute(ID_SOUND_OFF);
    ASSERT_FALSE(run.log.empty());
    EXPECT_EQ(run.log.back(), "stop");
    EXPECT_EQ(std::count_if(run.log.begin(), run.log.end(),
                            [](const std::string& entry) { return entry.starts_with("cue"); }),
              0);
}

TEST_F(MainWindow, AcceleratorsHoldTheFrameworksStandardKeysAndTheZoomsKeys) {
    QStringList keys;
    for (const QAction* action : window->actions())
        keys << action->shortcut().toString();
    EXPECT_EQ(keys, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Z", "Alt+Backspace", "Ctrl+X",
                                 "Shift+Del", "Ctrl+C", "Ctrl+Ins", "Ctrl+V", "Shift+Ins", "F6",
                                 "Shift+F6", "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0"}));
}

TEST_F(MainWindow, SavingTheEmptyDocumentAsksForAFileWritesItEmptyAndKeepsTheCaption) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/saved.kaz";
    QTimer::singleShot(0, [&path] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->selectFile(path);
        QMetaObject::invokeMethod(box, "accept");
    });
    run.app->Commands().Execute(ID_FILE_SAVE);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kazuro"));
    std::ofstream(path.toStdString()) << "something";
    run.app->Commands().Execute(ID_FILE_SAVE);
    EXPECT_EQ(QFileInfo(path).size(), 0) << "the second save writes to the same file unasked";
}

TEST_F(MainWindow, OpeningAFileLeavesTheCaptionAndIsNeverSavedOver) {
    QTemporaryDir folder;
    const QString opened = folder.path() + "/mine.txt";
    std::ofstream(opened.toStdString()) << "keep";
    QTimer::singleShot(0, [&opened] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->selectFile(opened);
        QMetaObject::invokeMethod(box, "accept");
    });
    run.app->Commands().Execute(ID_FILE_OPEN);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kazuro"));
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "saving asks where to";
        box->reject();
    });
    run.app->Commands().Execute(ID_FILE_SAVE);
    EXPECT_EQ(QFileInfo(opened).size(), 4);
}
