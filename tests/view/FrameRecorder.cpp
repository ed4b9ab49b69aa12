// Copies the window's retained picture at each of its paints.
#include "FrameRecorder.h"

#include "qt/WindowImpl.h"

#include <QEvent>
#include <QTest>

FrameRecorder::FrameRecorder(Window& window) : m_window(window) {
    QWidget* widget = window.impl().widget;
    widget->show();
    // The first paints of a new window come only once it is exposed.
    (void)QTest::qWaitForWindowExposed(widget);
    widget->installEventFilter(this);
}

FrameRecorder::~FrameRecorder() {
    if (QWidget* widget = m_window.impl().widget)
        widget->removeEventFilter(this);
}

bool FrameRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        auto frame = std::make_unique<Surface>(m_window.Width(), m_window.Height());
        frame->Copy(*m_window.ClientSurface(), 0, 0);
        m_frames.push_back(std::move(frame));
    }
    return false;
}
