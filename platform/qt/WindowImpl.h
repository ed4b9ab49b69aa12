// The Qt side of the view's window: a widget that shows a retained image of the client area.
#pragma once

#include "SceneAccessibility.h"
#include "Window.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

class ViewWidget : public QWidget {
public:
    explicit ViewWidget(Window::Impl& owner);

    // The client area in device pixels.
    QImage image;
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Window::Impl& m_owner;
};

struct Window::Impl {
    Impl(int width, int height);
    ~Impl();

    // Runs the client's drawing, unless the client is busy: then it runs once the client is done.
    void Draw();
    // Asks for the client's drawing from the event loop, once however often it is asked.
    void RequestDraw();
    // Hands a pointer or key event to the client, or keeps it until the client is done.
    void Deliver(std::function<void(WindowClient&)> handler);
    // Runs one call into the client. A call made while another is under way (from an event
    // loop that a modal box or the sound system runs inside it) waits for it to return.
    void Call(std::function<void()> call);
    // Sizes the widget and its image for the zoom and the screen's device pixel ratio, and
    // asks for a new drawing when the image changed.
    void Rescale();

    QSize sceneSize;
    int zoom = 1;
    // Device pixels to each desktop pixel on the window's screen, and to each scene pixel.
    double ratio = 1;
    double scale = 1;
    QPointer<ViewWidget> widget;
    SceneAccessibility accessibility;
    WindowClient* client = nullptr;
    std::function<void()> afterDraw;
    // Called once the widget has its new size, so the main window can fit around it.
    std::function<void()> resized;
    bool drawPending = false;
    bool rescalePending = false;
    bool captured = false;
    bool busy = false;
    std::deque<std::function<void()>> waiting;
};
