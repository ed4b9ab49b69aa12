// The zoom: View > Zoom In, Zoom Out and Actual Size in whole steps, the window around exactly
// the scene at each, the splash and the boxes at the same zoom, the step of the first start, and
// the zoom kept beside kazuro.ini, which keeps its six lines.
#include "CDesktopPreferences.h"
#include "CKazuroApp.h"
#include "CTitleDlg.h"
#include "CTray.h"
#include "CaseName.h"
#include "CommandIds.h"
#include "FileText.h"
#include "RecordingSound.h"
#include "ResourceIds.h"
#include "ResourceTable.h"
#include "Tray.h"
#include "ZoomSteps.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A run of the program whose settings file and desktop preferences lie in a scratch folder.
struct ZoomRun {
    QTemporaryDir folder;
    std::vector<std::string> log;
    std::unique_ptr<CKazuroApp> app;
    // The zoom each splash showed at, by the size of its box.
    std::vector<QSize> splashes;

    ZoomRun() { Start(); }

    void Start() {
        CAppServices services;
        services.sound = std::make_unique<RecordingSound>(log);
        services.settingsFolder = [this] { return Folder(); };
        services.preferencesFolder = [this] { return Folder(); };
        services.runSplash = [this] {
            QTimer::singleShot(0, [this] {
                QWidget* box = QApplication::activeModalWidget();
                splashes.push_back(box ? box->size() : QSize());
                if (box)
                    box->close();
            });
            CTitleDlg(CTitleDlg::kSplashMode).DoModal();
        };
        app = std::make_unique<CKazuroApp>(std::move(services));
        ASSERT_TRUE(app->InitInstance());
    }
    void Restart() {
        app.reset();
        Start();
    }

    std::string Folder() const { return folder.path().toStdString(); }
    std::string PreferencesPath() const {
        return (fs::path(Folder()) / CDesktopPreferences::kFileName).string();
    }
    std::string SettingsPath() const { return (fs::path(Folder()) / "kazuro.ini").string(); }
    void Execute(int id) const { app->Commands().Execute(id); }
    bool Offered(int id) const { return app->Commands().State(id).IsEnabled(); }
    int Zoom() const { return app->MainFrame()->Frame().Zoom(); }
    QMainWindow& Window() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
                return *window;
        throw std::logic_error("no main window");
    }
};

// The window's height is the menu's, the toolbar's and the view's, and the view is the scene
// at the zoom, nothing more.
void ExpectExactlyTheSceneAtZoom(QMainWindow& window, int zoom) {
    QApplication::processEvents();
    QApplication::processEvents();
    QWidget* view = window.centralWidget();
    EXPECT_EQ(view->size(), QSize(328, 346) * zoom) << "zoom " << zoom;
    EXPECT_TRUE(window.rect().contains(view->geometry())) << "zoom " << zoom;
    EXPECT_EQ(window.size(), window.sizeHint()) << "zoom " << zoom;
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "zoom " << zoom;
    const auto* toolBar = window.findChild<QToolBar*>();
    if (toolBar->isVisible() && window.toolBarArea(toolBar) == Qt::TopToolBarArea) {
        EXPECT_EQ(window.height(), window.menuBar()->height() + toolBar->height() + 346 * zoom);
        EXPECT_EQ(window.width(), 328 * zoom);
    }
}

} // namespace

TEST(Zoom, StepsInWholeStepsFromActualSizeToThreeAndBack) {
    ZoomRun run;
    ASSERT_EQ(run.Zoom(), 1) << "a screen this small starts at the actual size";
    struct Step {
        int command;
        int zoom;
        bool in, out, actual;
    };
    const Step steps[] = {
        {ID_VIEW_ZOOM_IN, 2, true, true, true},       {ID_VIEW_ZOOM_IN, 3, false, true, true},
        {ID_VIEW_ZOOM_IN, 3, false, true, true},      {ID_VIEW_ZOOM_OUT, 2, true, true, true},
        {ID_VIEW_ACTUAL_SIZE, 1, true, false, false}, {ID_VIEW_ZOOM_OUT, 1, true, false, false},
    };
    for (const Step& step : steps) {
        run.Execute(step.command);
        EXPECT_EQ(run.Zoom(), step.zoom);
        EXPECT_EQ(run.Offered(ID_VIEW_ZOOM_IN), step.in) << "at zoom " << step.zoom;
        EXPECT_EQ(run.Offered(ID_VIEW_ZOOM_OUT), step.out) << "at zoom " << step.zoom;
        EXPECT_EQ(run.Offered(ID_VIEW_ACTUAL_SIZE), step.actual) << "at zoom " << step.zoom;
    }
}

TEST(Zoom, AtEveryStepTheWindowShowsExactlyTheWholeSceneBelowTheMenuAndTheToolbar) {
    ZoomRun run;
    QMainWindow& window = run.Window();
    for (int zoom : {1, 2, 3, 2, 1}) {
        run.app->MainFrame()->OnViewZoom(zoom);
        ExpectExactlyTheSceneAtZoom(window, zoom);
    }
}

TEST(Zoom, TheWindowStillShowsExactlyTheSceneWithTheToolbarHiddenOrDockedAside) {
    ZoomRun run;
    QMainWindow& window = run.Window();
    run.Execute(ID_VIEW_ZOOM_IN);
    run.Execute(ID_VIEW_TOOLBAR);
    ExpectExactlyTheSceneAtZoom(window, 2);
    run.Execute(ID_VIEW_TOOLBAR);
    window.addToolBar(Qt::LeftToolBarArea, window.findChild<QToolBar*>());
    run.Execute(ID_VIEW_ZOOM_IN);
    ExpectExactlyTheSceneAtZoom(window, 3);
}

TEST(Zoom, WaitsWhileANumberIsDragged) {
    ZoomRun run;
    CKazuroView& view = run.app->MainFrame()->View();
    view.Game().NewMatch(0, 1, 1);
    view.Game().NextRound();
    view.Game().StartRound();
    const ScenePoint slot = CTray().SlotCentre(g_tray[0]);
    view.OnLButtonDown(slot.x, slot.y);
    ASSERT_TRUE(view.IsDragging());
    EXPECT_FALSE(run.Offered(ID_VIEW_ZOOM_IN));
    run.Execute(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(run.Zoom(), 1);
    view.OnLButtonUp(0, 0);
    EXPECT_TRUE(run.Offered(ID_VIEW_ZOOM_IN));
}

TEST(Zoom, TheChosenZoomIsKeptBesideKazuroIniForTheNextRun) {
    ZoomRun run;
    run.Execute(ID_VIEW_ZOOM_IN);
    run.Execute(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(CDesktopPreferences([&run] { return run.Folder(); }).Zoom(), 3);
    run.Restart();
    EXPECT_EQ(run.Zoom(), 3);
    ExpectExactlyTheSceneAtZoom(run.Window(), 3);
    ASSERT_EQ(run.splashes.size(), 2u);
    EXPECT_EQ(run.splashes[1], QSize(360, 780)) << "the splash shows at the kept zoom";
    run.app.reset();
    EXPECT_EQ(FileText(run.SettingsPath()),
              "anime=10\r\nsound=1\r\nlevel=1\r\nround=4\r\nundo=1\r\nnavi=1\r\n")
        << "kazuro.ini keeps its six lines and nothing of the zoom";
}

TEST(Zoom, AStoredValueThatIsNoZoomStepIsTakenForNone) {
    for (const char* stored : {"0", "4", "-1", "two", ""}) {
        ZoomRun run;
        std::ofstream(run.PreferencesPath()) << "[view]\nzoom=" << stored << "\n";
        run.Restart();
        EXPECT_EQ(run.Zoom(), 1) << stored;
    }
}

TEST(Zoom, BoxesFollowTheWindowsZoom) {
    ZoomRun run;
    run.Execute(ID_VIEW_ZOOM_IN);
    QSize about;
    QTimer::singleShot(0, [&about] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        about = box->size();
        box->close();
    });
    run.Execute(ID_APP_ABOUT);
    EXPECT_EQ(about, QSize(240, 520));
}

// A screen with two or three device pixels to each desktop pixel shows the strip drawn for it,
// whole (the 1x strip's face, where it is the classic grey, is cut out; it has none).
TEST(Zoom, EveryToolbarButtonHasThePictureOfEachSetOfTheStrip) {
    ZoomRun run;
    const QList<QAction*> buttons = run.Window().findChild<QToolBar*>()->actions();
    ASSERT_EQ(buttons.size(), 4);
    for (int scale : kPictureScales) {
        const QImage strip = QImage(QString::fromLatin1(PicturePath(kToolbarBitmap, scale)))
                                 .convertToFormat(QImage::Format_ARGB32);
        for (int index = 0; index < buttons.size(); ++index) {
            const QImage shown = buttons[index]
                                     ->icon()
                                     .pixmap(QSize(16, 15), scale)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(shown.size(), QSize(16, 15) * scale) << "scale " << scale;
            EXPECT_EQ(shown,
                      strip.copy(QRect(QPoint(16 * index, 0) * scale, QSize(16, 15) * scale)))
                << "button " << index << " at scale " << scale;
        }
    }
}

// On the first start the window's height at each zoom decides; the screen's height says how
// many steps fit under half of it. The same holds on any screen the test runs on (CTest runs it
// on a short and on two tall ones).
TEST(FirstStart, TakesTheLargestZoomAtWhichTheWindowStaysUnderHalfTheScreen) {
    ZoomRun run;
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    const int zoom = run.Zoom();
    const int chrome = run.Window().height() - 346 * zoom;
    const auto heightAt = [chrome](int step) { return chrome + 346 * step; };
    EXPECT_TRUE(zoom == kActualSize || 2 * heightAt(zoom) < available) << "zoom " << zoom;
    EXPECT_TRUE(zoom == kLargestZoom || 2 * heightAt(zoom + 1) >= available) << "zoom " << zoom;
    std::printf("screen %d pixels high: zoom %d\n", available, zoom);
}

struct FirstStartCase {
    const char* name;
    int available;
    int zoom;
};

// A window of 60 pixels of menu and toolbar: 406, 752 and 1098 pixels high at the three steps.
const FirstStartCase kFirstStarts[] = {
    {"a screen too short even for the actual size starts there", 700, 1},
    {"twice zoom 2 exactly is not under half", 1504, 1},
    {"one pixel more takes zoom 2", 1505, 2},
    {"a screen of 2196 pixels is not enough for zoom 3", 2196, 2},
    {"2197 pixels take zoom 3", 2197, 3},
    {"no larger step than 3 is taken", 10000, 3},
};

void PrintTo(const FirstStartCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstStartRule : public ::testing::TestWithParam<FirstStartCase> {};

TEST_P(FirstStartRule, GivesTheLargestStepUnderHalfTheAvailableHeight) {
    const FirstStartCase& c = GetParam();
    EXPECT_EQ(FirstStartZoom(c.available, [](int zoom) { return 60 + 346 * zoom; }), c.zoom);
}

INSTANTIATE_TEST_SUITE_P(Heights, FirstStartRule, ::testing::ValuesIn(kFirstStarts),
                         CaseName<FirstStartCase>);
