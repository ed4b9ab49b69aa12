// The view's window: drawing requests run the client outside paint events, mouse input in
// scene pixels, the board's keys, and a client surface whose drawing lands in the window at once.
#include "Window.h"
#include "Surface.h"
#include "qt/WindowImpl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Differs from the black of an undrawn surface, so a gold pixel shows that a fill reached it.
constexpr Colour kGold{255, 223, 0};

// Writes each callback as a string into one list, so a test can compare the kind, order and number
// of calls at once.
struct RecordingClient : WindowClient {
    std::vector<std::string> calls;
    bool drewInsidePaint = false;
    // Runs inside the drawing, as a modal box or an audio system running the event loop would.
    std::function<void()> whileDrawing;

    // "draw" and "drawn" bracket the drawing; a call that came in nested would show up between
    // them.
    void OnDraw(Surface& window) override {
        calls.push_back("draw");
        window.FillRect(0, 0, window.Width(), window.Height(), kGold, kGold);
        if (whileDrawing) {
            // Taken out and cleared before the call, so that a draw set off from inside it, or any
            // later one, does not run it again. The explicit null is needed because a moved-from
            // std::function may still hold something.
            const auto once = std::move(whileDrawing);
            whileDrawing = nullptr;
            once();
        }
        calls.push_back("drawn");
    }
    void OnLButtonDown(int x, int y) override { Record("down", x, y); }
    void OnMouseMove(int x, int y) override { Record("move", x, y); }
    void OnLButtonUp(int x, int y) override { Record("up", x, y); }
    // The key is recorded as its enumerator's number; KeyCall builds the same string for the
    // expectations.
    void OnKeyDown(Key key) override { calls.push_back("key " + std::to_string(int(key))); }
    void OnChar(char c) override { calls.push_back(std::string("char ") + c); }
    void Record(const std::string& what, int x, int y) {
        calls.push_back(what + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

} // namespace

TEST(Window, InvalidateRunsOnDrawOnceFromTheEventLoopAndNotBeforeIt) {
    Window window(328, 346);
    RecordingClient client;
    window.SetClient(&client);
    // Two requests before the event loop runs must merge into one draw.
    window.Invalidate();
    window.Invalidate();
    EXPECT_TRUE(client.calls.empty());
    QApplication::processEvents();
    EXPECT_EQ(client.calls, (std::vector<std::string>{"draw", "drawn"}));
    EXPECT_EQ(window.ClientSurface()->PixelAt(327, 345), kGold);
}

std::string KeyCall(Key key) {
    return "key " + std::to_string(int(key));
}

TEST(Window, RepaintsPointerAndKeyInputThatArriveWhileTheClientDrawsWaitForIt) {
    Window window(328, 346);
    RecordingClient client;
    window.SetClient(&client);
    QWidget* widget = window.impl().widget;
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    // Runs in the middle of OnDraw: it asks for a repaint, queues a click and two keys, then runs
    // a nested event loop. "event loop done" straight after "draw" in the expected list shows that
    // none of them got through to the client there.
    client.whileDrawing = [&] {
        window.Invalidate();
        // postEvent takes ownership of the event, so it has to be made with new.
        QApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, QPointF(7, 8),
                                                        widget->mapToGlobal(QPointF(7, 8)),
                                                        Qt::LeftButton, Qt::LeftButton, {}));
        QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
        QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, {}, "7"));
        QApplication::processEvents();
        client.calls.push_back("event loop done");
    };
    window.Invalidate();
    QApplication::processEvents();
    // The second pass gives what was held back during the first draw its turn.
    QApplication::processEvents();
    // The repaint comes before the input, and the input keeps the order in which it was posted.
    EXPECT_EQ(client.calls,
              (std::vector<std::string>{"draw", "event loop done", "drawn", "draw", "drawn",
                                        "down 7,8", KeyCall(Key::Right), "char 7"}));
}

TEST(Window, HandsTheBoardsKeysAndTypedCharactersToTheClientAndLeavesShortcuts) {
    Window window(328, 346);
    RecordingClient client;
    window.SetClient(&client);
    QWidget* widget = window.impl().widget;
    // Both Return and the keypad's Enter arrive as Key::Enter.
    const std::pair<Qt::Key, Key> keys[] = {
        {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
        {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
        {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter},
        {Qt::Key_Space, Key::Space},   {Qt::Key_Escape, Key::Escape},
    };
    for (const auto& [qtKey, key] : keys) {
        // Cleared for each key, so the comparison allows exactly one call. A Space that also came
        // through as a character would fail, as would a call on release.
        client.calls.clear();
        QTest::keyClick(widget, qtKey);
        EXPECT_EQ(client.calls, std::vector<std::string>{KeyCall(key)}) << qtKey;
    }
    client.calls.clear();
    QTest::keyClick(widget, Qt::Key_4);
    // A digit from the keypad counts as a typed character despite its modifier, whereas Ctrl+Z,
    // Alt+Left and F5 must leave no call.
    QTest::keyClick(widget, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(widget, Qt::Key_F5);
    EXPECT_EQ(client.calls, (std::vector<std::string>{"char 4", "char 2"}));
}

TEST(Window, TakesTheKeyboardWhenAsked) {
    Window window(50, 50);
    QWidget* widget = window.impl().widget;
    widget->show();
    // A widget has the keyboard focus only while its window is the active one, so the window is
    // activated first.
    QApplication::setActiveWindow(widget);
    window.SetFocus();
    EXPECT_TRUE(widget->hasFocus());
}

TEST(Window, UpdateWindowRunsAPendingDrawAtOnce) {
    Window window(50, 50);
    RecordingClient client;
    window.SetClient(&client);
    // With no draw pending, this must not call the client.
    window.UpdateWindow();
    EXPECT_TRUE(client.calls.empty());
    window.Invalidate();
    window.UpdateWindow();
    EXPECT_EQ(client.calls, (std::vector<std::string>{"draw", "drawn"}));
    // The request was used up by UpdateWindow, so the event loop must not draw a second time.
    QApplication::processEvents();
    EXPECT_EQ(client.calls.size(), 2u);
}

TEST(Window, AfterEveryDrawTheFollowerIsCalled) {
    Window window(50, 50);
    RecordingClient client;
    int followed = 0;
    window.SetClient(&client);
    window.SetAfterDraw([&] { ++followed; });
    window.Invalidate();
    window.UpdateWindow();
    EXPECT_EQ(followed, 1);
}

class WindowAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, WindowAtZoom, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

// Every widget pixel of a scene pixel's zoom x zoom belongs to that scene pixel; the right button
// reaches nobody.
TEST_P(WindowAtZoom, DeliversTheLeftButtonAndMovesInScenePixels) {
    const int zoom = GetParam();
    Window window(328, 346);
    RecordingClient client;
    window.SetClient(&client);
    QWidget* widget = window.impl().widget;
    widget->show();
    window.SetZoom(zoom);
    // The offset of the last widget pixel within a scene pixel. At zoom 3 the move goes to (362,
    // 241), which must come out as 120,80; rounding to the nearest would give 121.
    const int last = zoom - 1;
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(zoom * 30, zoom * 40));
    QTest::mouseMove(widget, QPoint(zoom * 120 + last, zoom * 80 + last / 2));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(zoom * 133 + last, zoom * 92 + last));
    QTest::mousePress(widget, Qt::RightButton, {}, QPoint(5, 5));
    // An assertion, because front() and back() need a list that is not empty.
    ASSERT_GE(client.calls.size(), 3u);
    EXPECT_EQ(client.calls.front(), "down 30,40");
    // Searched for instead of indexed, so the test does not depend on how many calls come between
    // press and release.
    EXPECT_NE(std::find(client.calls.begin(), client.calls.end(), "move 120,80"),
              client.calls.end());
    // The release is still the last call, so the right button pressed after it added nothing.
    EXPECT_EQ(client.calls.back(), "up 133,92");
}

TEST(Window, PaintingShowsTheRetainedImageWithoutCallingTheClient) {
    Window window(60, 40);
    RecordingClient client;
    window.SetClient(&client);
    // Draws directly on the retained surface, without OnDraw.
    window.ClientSurface()->FillRect(0, 0, 60, 40, kGold, kGold);
    QWidget* widget = window.impl().widget;
    // grab() renders the widget through its painting, so the empty call list below shows that
    // painting needs only the retained image.
    const QImage shown = widget->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(30, 20)), QColor(255, 223, 0));
    EXPECT_TRUE(client.calls.empty());
}

TEST(Window, AtZoomTwoTheClientAreaIsTwiceTheSceneWithFourDevicePixelsToEachScenePixel) {
    Window window(328, 346);
    window.SetZoom(2);
    EXPECT_EQ(window.Zoom(), 2);
    EXPECT_EQ(window.Width(), 328) << "the client area stays 328 scene pixels wide";
    EXPECT_EQ(window.Height(), 346);
    EXPECT_EQ(window.impl().widget->size(), QSize(656, 692));
    // Fetched after SetZoom, so that it has the new scale.
    const auto surface = window.ClientSurface();
    EXPECT_EQ(surface->Scale(), 2);
    EXPECT_EQ(surface->Width(), 328);
    EXPECT_EQ(surface->DeviceWidth(), 656);
    EXPECT_EQ(surface->DeviceHeight(), 692);
}

TEST(Window, ANewZoomAsksTheClientToDrawAgainAtTheNewSize) {
    Window window(328, 346);
    RecordingClient client;
    window.SetClient(&client);
    window.SetZoom(3);
    EXPECT_TRUE(client.calls.empty()) << "the drawing runs from the event loop";
    QApplication::processEvents();
    EXPECT_EQ(client.calls, (std::vector<std::string>{"draw", "drawn"}));
    // The last device pixel, (983, 1037), exists only on a surface of the new size and is gold
    // only if the client filled all of it.
    EXPECT_EQ(window.ClientSurface()->DevicePixelAt(3 * 328 - 1, 3 * 346 - 1), kGold);
    window.SetZoom(3);
    QApplication::processEvents();
    EXPECT_EQ(client.calls.size(), 2u) << "the same zoom again changes nothing";
}

// A window surface in use keeps the scale it was made with; the new zoom waits for its user.
TEST(Window, AZoomAskedForWhileTheClientDrawsTakesEffectOnceItIsDone) {
    Window window(328, 346);
    RecordingClient client;
    window.SetClient(&client);
    // Zero is no valid scale, so the check below also fails if the callback never ran.
    double scaleWhileDrawing = 0;
    client.whileDrawing = [&] {
        // Asked for in the middle of a draw: the surface fetched right after it must still have
        // scale 1.
        window.SetZoom(2);
        scaleWhileDrawing = window.ClientSurface()->Scale();
    };
    window.Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(scaleWhileDrawing, 1);
    EXPECT_EQ(window.Zoom(), 2);
    // Runs the second draw, the one the new zoom calls for.
    QApplication::processEvents();
    EXPECT_EQ(window.ClientSurface()->Scale(), 2);
    EXPECT_EQ(client.calls, (std::vector<std::string>{"draw", "drawn", "draw", "drawn"}));
}

TEST(Window, AfterANewZoomTheWidgetShowsWhatItShowedEnlargedUntilTheClientHasDrawn) {
    Window window(60, 40);
    // Gold covers the left half, scene columns 0 to 29. No client is set, so nothing can redraw it
    // after the zoom.
    window.ClientSurface()->FillRect(0, 0, 30, 40, kGold, kGold);
    window.SetZoom(2);
    const QImage shown = window.impl().widget->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(120, 80));
    // Widget column 30 shows scene column 15, inside the gold; column 90 shows scene column 45,
    // which is still black.
    EXPECT_EQ(QColor(shown.pixel(30, 40)), QColor(255, 223, 0));
    EXPECT_EQ(QColor(shown.pixel(90, 40)), QColor(Qt::black));
}
