// Times one step of a drag at each zoom: the scene recomposed from the saved scene, the held tile
// drawn over it, and the frame copied to the window and painted into the window's backing store,
// through the view's own handler on a real window of the off-screen platform.
#include "Application.h"
#include "CKazuroView.h"
#include "CPictureSet.h"
#include "CTray.h"
#include "CommandTable.h"
#include "FrameWindow.h"
#include "SceneGeometry.h"
#include "SoundService.h"
#include "SystemClock.h"
#include "Tray.h"
#include "Window.h"
#include "qt/WindowImpl.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class Silence : public SoundService {
public:
    void Play(int) override {}
    void StopAll() override {}
};

const CPictureSet& Pictures() {
    static const CPictureSet pictures = [] {
        CPictureSet loaded;
        if (!loaded.Load())
            std::abort();
        return loaded;
    }();
    return pictures;
}

// The view's settings file goes to a folder of the benchmark's own.
std::string ScratchFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "kazuro-bench-XXXXXX").string();
    return mkdtemp(folder.data()) ? folder : std::filesystem::temp_directory_path().string();
}

// Each frame is shown only once the window is on the screen.
bool WaitUntilShown(Window& window) {
    for (int i = 0; i < 1000; ++i) {
        QApplication::processEvents();
        const QWindow* shown = window.impl().widget->window()->windowHandle();
        if (shown && shown->isExposed())
            return true;
    }
    return false;
}

// The held tile's path: across the board and back, a pixel at a time along a diagonal.
ScenePoint PointerAt(int step) {
    const int along = step % 300;
    const int t = along < 150 ? along : 300 - along;
    return {110 + t, 80 + t};
}

void DragStep(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    Silence sound;
    SystemClock clock;
    const std::string folder = ScratchFolder();
    CommandTable commands;
    FrameWindow frame(commands);
    Window window(kSceneWidth, kSceneHeight);
    CKazuroDoc document;
    CKazuroView view(CViewServices{sound, clock, Pictures(), [&folder] { return folder; }, [] {}},
                     document);
    view.Create(window);
    frame.SetView(window);
    frame.SetZoom(zoom);
    frame.Show();
    if (!WaitUntilShown(window))
        state.SkipWithError("the window was not shown");
    view.Game().NewMatch(0, 1, 1);
    view.Game().NextRound();
    view.Game().StartRound();
    window.Invalidate();
    window.UpdateWindow();
    const ScenePoint slot = CTray().SlotCentre(g_tray[0]);
    view.OnLButtonDown(slot.x, slot.y);
    if (!view.IsDragging())
        state.SkipWithError("no number was picked up");
    int step = 0;
    for (auto _ : state) {
        const ScenePoint at = PointerAt(step++);
        view.OnMouseMove(at.x, at.y);
    }
    view.OnLButtonUp(0, 0);
    state.counters["device pixels"] =
        static_cast<double>(kSceneWidth * zoom) * static_cast<double>(kSceneHeight * zoom);
    std::filesystem::remove_all(folder);
}

BENCHMARK(DragStep)->ArgName("zoom")->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The window needs no screen; it is drawn and shown on the off-screen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application application(argc, argv, "Kazuro");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
