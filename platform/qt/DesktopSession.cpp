// Tells an X11 session from a Wayland one by the platform plugin Qt runs on.
#include "DesktopSession.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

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

void OfferOnlyCloseOnBox(QWidget& box) {
    box.setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
}
