// The Qt side of the view's window: a widget that shows a retained image of the client area.
#pragma once

#include "Window.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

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

private:
    Window::Impl& m_owner;
};

struct Window::Impl {
    Impl(int width, int height);
    ~Impl();

    void Draw();

    QPointer<ViewWidget> widget;
    WindowClient* client = nullptr;
    std::function<void()> afterDraw;
    bool drawPending = false;
    bool captured = false;
};
