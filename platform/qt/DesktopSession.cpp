// Tells an X11 session from a Wayland one by the platform plugin Qt runs on.
#include "DesktopSession.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Shows its box again once the window manager has minimised it.
class Unminimiser : public QObject {
public:
    explicit Unminimiser(QWidget* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && m_box->isMinimized())
            QTimer::singleShot(0, m_box, [box = m_box] {
                box->showNormal();
                box->raise();
                box->activateWindow();
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_box;
};

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool CompositorPlacesWindows() {
    return OnWayland();
}

bool PointerStaysWithPressedWindow() {
    return OnWayland();
}

int UnseenDesktopHeight(int screenHeight) {
    return OnWayland() ? screenHeight / 10 : 0;
}

void KeepBoxShown(QWidget& box) {
    box.installEventFilter(new Unminimiser(&box));
}
