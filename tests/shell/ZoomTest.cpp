// The zoom: View > Zoom In, Zoom Out and Actual Size in whole steps, the window around exactly
// the scene at each, the splash and the boxes at the same zoom, the step of the first start, the
// zoom kept beside kazuro.ini, which keeps its six lines, and the window fitting every screen it
// is on; the toolbar's place kept beside kazuro.ini too. CTest runs the Zoom tests on a screen
// tall enough for every step, and the ScreenFit tests on a small screen beside a large one.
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

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// A run of the program whose settings file and desktop preferences lie in a scratch folder.
struct ZoomRun {
    QTemporaryDir folder;
    std::vector<std::string> log;
    std::unique_ptr<CKazuroApp> app;
    // The zoom each splash showed at, by the size of its box.
    std::vector<QSize> splashes;

    // The run starts with these desktop preferences kept from an earlier one.
    explicit ZoomRun(const std::string& kept = "") {
        if (!kept.empty())
            KeepPreferences(kept);
        Start();
    }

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
    void KeepPreferences(const std::string& text) const {
        std::ofstream(PreferencesPath()) << text;
    }
    CDesktopPreferences Preferences() const {
        return CDesktopPreferences([this] { return Folder(); });
    }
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
    if (toolBar->isVisible() && !toolBar->isFloating() &&
        window.toolBarArea(toolBar) == Qt::TopToolBarArea) {
        EXPECT_EQ(window.height(), window.menuBar()->height() + toolBar->height() + 346 * zoom);
        EXPECT_EQ(window.width(), 328 * zoom);
    }
}

// How many times another file took the place of the file at path while change ran. The kernel
// folds an event into the one before it when they are alike, so the moves away from the other
// names are watched too, to stand between the moves onto the file's name.
int ReplacementsOfFileDuring(const std::string& path, const std::function<void()>& change) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, fs::path(path).parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    change();
    int replacements = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
        for (const char* at = events; at < events + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if ((event->mask & IN_MOVED_TO) && fs::path(path).filename() == event->name)
                ++replacements;
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return replacements;
}

// A person chose the actual size in an earlier run; the screen is tall enough for every step.
const std::string kActualSizeKept = "[view]\nzoom=1\n";

} // namespace

TEST(Zoom, StepsInWholeStepsFromActualSizeToThreeAndBack) {
    ZoomRun run(kActualSizeKept);
    ASSERT_EQ(run.Zoom(), 1);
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
    ZoomRun run(kActualSizeKept);
    QMainWindow& window = run.Window();
    for (int zoom : {1, 2, 3, 2, 1}) {
        run.app->MainFrame()->OnViewZoom(zoom);
        ExpectExactlyTheSceneAtZoom(window, zoom);
    }
}

TEST(Zoom, TheWindowStillShowsExactlyTheSceneWithTheToolbarHiddenOrDockedAside) {
    ZoomRun run(kActualSizeKept);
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
    ZoomRun run(kActualSizeKept);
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
    ZoomRun run(kActualSizeKept);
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
    const int firstStart = ZoomRun().Zoom();
    for (const char* stored : {"0", "4", "-1", "two", ""}) {
        ZoomRun run(std::string("[view]\nzoom=") + stored + "\n");
        EXPECT_EQ(run.Zoom(), firstStart) << stored;
    }
}

TEST(Zoom, BoxesFollowTheWindowsZoom) {
    ZoomRun run(kActualSizeKept);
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

// On the first start the window's size at each zoom decides; the screen's room says how many
// steps fit. The same holds on any screen the test runs on (CTest runs it on a short and on two
// tall ones).
TEST(FirstStart, TakesTheLargestZoomAtWhichTheWholeWindowFitsTheScreen) {
    ZoomRun run;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int zoom = run.Zoom();
    const QSize chrome = run.Window().frameGeometry().size() - QSize(328, 346) * zoom;
    const auto fits = [&](int step) {
        const QSize size = chrome + QSize(328, 346) * step;
        return 20 * size.width() <= 19 * available.width() &&
               20 * size.height() <= 19 * available.height();
    };
    EXPECT_TRUE(zoom == kActualSize || fits(zoom)) << "zoom " << zoom;
    EXPECT_TRUE(zoom == kLargestZoom || !fits(zoom + 1)) << "zoom " << zoom;
    std::printf("screen %d x %d pixels: zoom %d\n", available.width(), available.height(), zoom);
}

struct FittingCase {
    const char* name;
    WindowSize room;
    int zoom;
};

// A window of 60 pixels of frame, menu and toolbar: 328 x 406, 656 x 752 and 984 x 1098 pixels
// at the three steps.
const FittingCase kFittingCases[] = {
    {"a screen too small even for the actual size gets it", {300, 300}, 1},
    {"1920 x 1080 takes zoom 2", {1920, 1080}, 2},
    {"zoom 2 wants a twentieth of the height to spare, 791 pixels are short", {1920, 791}, 1},
    {"792 pixels high take zoom 2", {1920, 792}, 2},
    {"690 pixels wide are short of zoom 2's twentieth", {690, 2000}, 1},
    {"691 pixels wide take zoom 2", {691, 2000}, 2},
    {"1155 pixels high are short of zoom 3", {3000, 1155}, 2},
    {"1156 pixels high take zoom 3", {3000, 1156}, 3},
    {"no larger step than 3 is taken", {10000, 10000}, 3},
};

void PrintTo(const FittingCase& c, std::ostream* out) {
    *out << c.name;
}

class FittingRule : public ::testing::TestWithParam<FittingCase> {};

TEST_P(FittingRule, GivesTheLargestStepWhoseWindowFitsTheRoomWithAMargin) {
    const FittingCase& c = GetParam();
    EXPECT_EQ(LargestFittingZoom(c.room,
                                 [](int zoom) {
                                     return WindowSize{328 * zoom, 60 + 346 * zoom};
                                 }),
              c.zoom);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FittingRule, ::testing::ValuesIn(kFittingCases),
                         CaseName<FittingCase>);

namespace {

QScreen* ScreenOfHeight(int height) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().height() == height)
            return screen;
    return nullptr;
}

// Moves the main window onto the screen, as a person dragging it there would.
void MoveToScreen(QMainWindow& window, QScreen* screen) {
    ASSERT_NE(screen, nullptr) << "run beside a small and a large screen, as CTest does";
    window.hide();
    window.setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(10, 10));
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

constexpr int kSmallScreen = 600;
constexpr int kLargeScreen = 1600;

} // namespace

TEST(ScreenFit, AKeptZoomTooLargeForTheScreenIsLoweredToTheLargestThatFitsAndStaysKept) {
    for (int kept : {2, 3}) {
        ZoomRun run("[view]\nzoom=" + std::to_string(kept) + "\n");
        ASSERT_EQ(run.Window().screen()->geometry().height(), kSmallScreen);
        EXPECT_EQ(run.Zoom(), 1) << "kept " << kept;
        ASSERT_EQ(run.splashes.size(), 1u);
        EXPECT_EQ(run.splashes[0], QSize(120, 260)) << "the splash fits the screen too";
        ExpectExactlyTheSceneAtZoom(run.Window(), 1);
        run.app.reset();
        EXPECT_EQ(run.Preferences().Zoom(), kept) << "the choice holds for a larger screen";
    }
}

TEST(ScreenFit, ZoomInIsOfferedOnlyWhenTheNextStepFitsTheScreen) {
    ZoomRun run(kActualSizeKept);
    EXPECT_FALSE(run.Offered(ID_VIEW_ZOOM_IN));
    run.Execute(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(run.Zoom(), 1);
    MoveToScreen(run.Window(), ScreenOfHeight(kLargeScreen));
    EXPECT_TRUE(run.Offered(ID_VIEW_ZOOM_IN));
    run.Execute(ID_VIEW_ZOOM_IN);
    run.Execute(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(run.Zoom(), 3);
    EXPECT_FALSE(run.Offered(ID_VIEW_ZOOM_IN));
    EXPECT_TRUE(run.Offered(ID_VIEW_ZOOM_OUT));
}

// The kept choice, or the first start's rule before any, decides again on every screen.
TEST(ScreenFit, MovedToAnotherScreenTheWindowTakesTheZoomThatFitsThere) {
    struct Case {
        const char* kept;
        int onLarge;
    };
    for (const Case& c : {Case{"", 3}, Case{"[view]\nzoom=2\n", 2}, Case{"[view]\nzoom=3\n", 3}}) {
        ZoomRun run(c.kept);
        EXPECT_EQ(run.Zoom(), 1) << c.kept;
        MoveToScreen(run.Window(), ScreenOfHeight(kLargeScreen));
        EXPECT_EQ(run.Zoom(), c.onLarge) << c.kept;
        ExpectExactlyTheSceneAtZoom(run.Window(), c.onLarge);
        MoveToScreen(run.Window(), ScreenOfHeight(kSmallScreen));
        EXPECT_EQ(run.Zoom(), 1) << c.kept;
        ExpectExactlyTheSceneAtZoom(run.Window(), 1);
    }
}

TEST(ToolBarPlace, ADockedSideIsKeptBesideKazuroIniForTheNextRun) {
    const std::pair<Qt::ToolBarArea, ToolBarSide> sides[] = {
        {Qt::LeftToolBarArea, ToolBarSide::Left},
        {Qt::RightToolBarArea, ToolBarSide::Right},
        {Qt::BottomToolBarArea, ToolBarSide::Bottom},
    };
    for (const auto& [area, side] : sides) {
        ZoomRun run;
        run.Window().addToolBar(area, run.Window().findChild<QToolBar*>());
        ExpectExactlyTheSceneAtZoom(run.Window(), 1);
        ASSERT_TRUE(run.Preferences().ToolBarPlacement());
        EXPECT_EQ(run.Preferences().ToolBarPlacement()->side, side);
        run.Restart();
        auto* toolBar = run.Window().findChild<QToolBar*>();
        EXPECT_EQ(run.Window().toolBarArea(toolBar), area);
        EXPECT_FALSE(toolBar->isFloating());
        ExpectExactlyTheSceneAtZoom(run.Window(), 1);
        run.app.reset();
        EXPECT_EQ(FileText(run.SettingsPath()),
                  "anime=10\r\nsound=1\r\nlevel=1\r\nround=4\r\nundo=1\r\nnavi=1\r\n")
            << "kazuro.ini keeps its six lines and nothing of the toolbar";
    }
}

// Written in parts, the file would hold the new side with an earlier place's corner until the
// last part, and keep it so when the program is cut short in between.
TEST(ToolBarPlace, ANewPlaceIsKeptInOneReplacementOfThePreferencesFile) {
    ZoomRun run("[toolbar]\nside=4\nx=500\ny=40\n");
    auto* toolBar = run.Window().findChild<QToolBar*>();
    const int replacements = ReplacementsOfFileDuring(run.PreferencesPath(), [&] {
        run.Window().addToolBar(Qt::LeftToolBarArea, toolBar);
        ExpectExactlyTheSceneAtZoom(run.Window(), 1);
    });
    EXPECT_EQ(replacements, 1);
    ASSERT_TRUE(run.Preferences().ToolBarPlacement());
    EXPECT_EQ(run.Preferences().ToolBarPlacement()->side, ToolBarSide::Left);
}

TEST(ToolBarPlace, AFloatingToolbarComesBackWhereItWasOnAScreen) {
    ZoomRun run("[toolbar]\nside=4\nx=500\ny=40\n");
    auto* toolBar = run.Window().findChild<QToolBar*>();
    EXPECT_TRUE(toolBar->isFloating());
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_EQ(toolBar->pos(), QPoint(500, 40));
    ExpectExactlyTheSceneAtZoom(run.Window(), 1);
    EXPECT_EQ(run.Window().height(), run.Window().menuBar()->height() + 346)
        << "the window holds the menu and the scene alone";
}

TEST(ToolBarPlace, APlaceOffEveryScreenOrNoPlaceAtAllDocksTheToolbarAtTheTop) {
    for (const char* kept : {"[toolbar]\nside=4\nx=-5000\ny=-5000\n", "[toolbar]\nside=4\n",
                             "[toolbar]\nside=7\n", "[toolbar]\nside=left\n"}) {
        ZoomRun run(kept);
        auto* toolBar = run.Window().findChild<QToolBar*>();
        EXPECT_FALSE(toolBar->isFloating()) << kept;
        EXPECT_EQ(run.Window().toolBarArea(toolBar), Qt::TopToolBarArea) << kept;
        ExpectExactlyTheSceneAtZoom(run.Window(), 1);
    }
}
