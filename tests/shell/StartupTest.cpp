// Start-up and shutdown of the program: the order of their steps and the main window they build.
#include "CKazuroApp.h"
#include "CSettingsFile.h"
#include "CommandIds.h"
#include "RecordingSound.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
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

TEST_F(MainWindow, KeepsItsOuterSizeWhenTheToolbarIsHiddenAndShownAgain) {
    const QSize outer = window->size();
    run.app->Commands().Execute(ID_VIEW_TOOLBAR);
    QApplication::processEvents();
    EXPECT_FALSE(run.app->MainFrame()->Frame().IsToolBarVisible());
    EXPECT_EQ(window->size(), outer);
    run.app->Commands().Execute(ID_VIEW_TOOLBAR);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), outer);
    EXPECT_EQ(window->centralWidget()->size(), QSize(328, 346));
}

TEST_F(MainWindow, KeepsItsOuterSizeWhenTheToolbarIsDockedOnAnotherSide) {
    const QSize outer = window->size();
    auto* toolBar = window->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    window->addToolBar(Qt::LeftToolBarArea, toolBar);
    QApplication::processEvents();
    EXPECT_EQ(window->toolBarArea(toolBar), Qt::LeftToolBarArea);
    EXPECT_EQ(window->size(), outer);
}

TEST_F(MainWindow, HasTheMenuWithEveryItemAndMnemonic) {
    QStringList texts;
    for (const QAction* top : window->menuBar()->actions()) {
        texts << top->text();
        for (const QString& item : MenuTexts(*top->menu()))
            texts << u'>' + item;
    }
    EXPECT_EQ(texts, (QStringList{"&Game", ">&New...", ">&Reset", ">&Undo", ">-", ">E&xit",
                                  "&Setting", ">&Animation", ">>&Draft", ">>&Nomal", ">>&Proof",
                                  ">&Sound", ">>On(&1)", ">>Off(&0)", "&View", ">&Toolbar", "&Help",
                                  ">&About Kazuro...", ">&Introduction..."}));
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

TEST_F(MainWindow, ChecksTheAnimationAndSoundItemsThatTheSettingsHold) {
    const auto item = [this](const QString& text) {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item("&Proof"), nullptr);
    run.app->MainFrame()->Frame().UpdateCommandStates();
    EXPECT_TRUE(item("&Nomal")->isChecked());
    EXPECT_TRUE(item("On(&1)")->isChecked());
    item("&Proof")->trigger();
    EXPECT_TRUE(item("&Proof")->isChecked());
    EXPECT_FALSE(item("&Nomal")->isChecked());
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

TEST_F(MainWindow, AcceleratorsHoldOnlyTheFrameworksStandardKeys) {
    QStringList keys;
    for (const QAction* action : window->actions())
        keys << action->shortcut().toString();
    EXPECT_EQ(keys, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Z", "Alt+Backspace", "Ctrl+X",
                                 "Shift+Del", "Ctrl+C", "Ctrl+Ins", "Ctrl+V", "Shift+Ins", "F6",
                                 "Shift+F6"}));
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
