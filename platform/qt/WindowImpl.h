// The Qt side of the view's window: a widget that shows a retained image of the client area.
#pragma once

#include "Window.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

class ViewWidget : public QWidget {
public:
    ViewWidget(Window::Impl& owner, int width, int height);

    QImage image;
    QSize sizeHint() const override { return image.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window::Impl& m_owner;
};

struct Window::Impl {
    Impl(int width, int height);
    ~Impl();

    // Runs the client's drawing, unless the client is busy: then it runs once the client is done.
    void Draw();
    // Hands a pointer or key event to the client, or keeps it until the client is done.
    void Deliver(std::function<void(WindowClient&)> handler);
    // Runs one call into the client. A call made while another is under way (from an event
    // loop that a modal box or the sound system runs inside it) waits for it to return.
    void Call(std::function<void()> call);

    QPointer<ViewWidget> widget;
    WindowClient* client = nullptr;
    std::function<void()> afterDraw;
    bool drawPending = false;
    bool captured = false;
    bool busy = false;
    std::deque<std::function<void()>> waiting;
};
