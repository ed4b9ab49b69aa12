// The view's window and the boxes on a screen with two device pixels to each desktop pixel
// (Qt scaled by 2): surfaces at the screen's resolution, shown pixel for pixel, and the pointer
// in scene pixels; CTest runs these with QT_SCALE_FACTOR=2. And a window moved between two
// screens of different ratios, which CTest gives the off-screen platform from screens.json.
#include "CommandTable.h"
#include "Dialog.h"
#include "FrameWindow.h"
#include "Picture.h"
#include "ResourceTable.h"
#include "Surface.h"
#include "Window.h"
#include "qt/WindowImpl.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct PointerLog : WindowClient {
    std::vector<std::string> calls;
    void OnDraw(Surface&) override {}
    void OnLButtonDown(int x, int y) override {
        calls.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnMouseMove(int, int) override {}
    void OnLButtonUp(int, int) override {}
    void OnKeyDown(Key) override {}
    void OnChar(char) override {}
};

class ScaledScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2, as CTest does";
    }
};

TEST_F(ScaledScreen, TheWindowsSurfacesHoldTwoDevicePixelsToEachScenePixelAtZoomOne) {
    Window window(328, 346);
    EXPECT_EQ(window.impl().widget->size(), QSize(328, 346));
    const auto surface = window.ClientSurface();
    EXPECT_EQ(surface->Scale(), 2);
    EXPECT_EQ(surface->DeviceWidth(), 656);
    EXPECT_EQ(surface->DeviceHeight(), 692);
}

TEST_F(ScaledScreen, AtZoomTwoEachScenePixelHasFourByFourDevicePixels) {
    Window window(328, 346);
    window.SetZoom(2);
    EXPECT_EQ(window.impl().widget->size(), QSize(656, 692));
    EXPECT_EQ(window.ClientSurface()->Scale(), 4);
    EXPECT_EQ(window.ClientSurface()->DeviceWidth(), 1312);
}

// What the view draws reaches the screen as drawn: no device pixel is scaled on the way.
TEST_F(ScaledScreen, TheWidgetShowsTheClientsDevicePixelsOneForOne) {
    Window window(328, 346);
    Picture background;
    ASSERT_TRUE(background.Load(130));
    window.ClientSurface()->Copy(background, 0, 0, 328, 346, 0, 0);
    ViewWidget& widget = *window.impl().widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(656, 692));
    EXPECT_EQ(shown, widget.image);
}

// A position between two desktop pixels lies in the scene pixel that holds its device pixel.
TEST_F(ScaledScreen, APointerBetweenDesktopPixelsIsInTheScenePixelOfItsDevicePixel) {
    Window window(328, 346);
    PointerLog log;
    window.SetClient(&log);
    QWidget& widget = *window.impl().widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    for (const QPointF at : {QPointF(30.5, 40.5), QPointF(31, 41), QPointF(31.5, 40)}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &press);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"down 30,40", "down 31,41", "down 31,40"}));
}

TEST_F(ScaledScreen, TheTitlePictureIsTheSetDrawnForTheScreensDevicePixels) {
    struct TitleBox : Dialog {
        TitleBox() : Dialog(100) {}
    } title;
    QPixmap shown;
    QSize size;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->findChild<QLabel*>()->pixmap();
        size = dialog->size();
        dialog->reject();
    });
    title.DoModal();
    EXPECT_EQ(size, QSize(120, 260)) << "the box keeps its size in desktop pixels";
    EXPECT_EQ(shown.devicePixelRatio(), 2);
    EXPECT_EQ(
        shown.toImage().convertToFormat(QImage::Format_RGB32),
        QImage(QString::fromLatin1(PicturePath(206, 2))).convertToFormat(QImage::Format_RGB32));
}

struct DrawLog : WindowClient {
    std::vector<double> scales;
    void OnDraw(Surface& window) override { scales.push_back(window.Scale()); }
    void OnLButtonDown(int, int) override {}
    void OnMouseMove(int, int) override {}
    void OnLButtonUp(int, int) override {}
    void OnKeyDown(Key) override {}
    void OnChar(char) override {}
};

// Two screens of different ratios, as CTest gives the off-screen platform for this test.
TEST(TwoScreens, MovedToAScreenOfAnotherRatioTheWindowIsDrawnAgainForIt) {
    Window window(328, 346);
    DrawLog log;
    window.SetClient(&log);
    QWidget& widget = *window.impl().widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != widget.devicePixelRatioF())
            other = screen;
    ASSERT_NE(other, nullptr) << "run on two screens of different ratios, as CTest does";
    const double ratio = other->devicePixelRatio();
    log.scales.clear();
    widget.hide();
    widget.setScreen(other);
    widget.move(other->geometry().topLeft() + QPoint(10, 10));
    widget.show();
    for (int i = 0; i < 100 && log.scales.empty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(window.ClientSurface()->Scale(), ratio);
    EXPECT_EQ(window.ClientSurface()->DeviceWidth(), static_cast<int>(328 * ratio));
    EXPECT_EQ(log.scales, std::vector<double>{ratio});
}

} // namespace
