// Finds the main window, centres modal boxes over it or on the screen, and keeps its zoom.
#include "ModalOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

// The main window carries its zoom, so the boxes find it wherever they are opened from.
constexpr char kZoomProperty[] = "boxZoom";

} // namespace

QWidget* VisibleMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

void CentreOver(QWidget& box, QWidget* owner) {
    const QRect area =
        owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    box.adjustSize();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
}

void SetBoxZoom(QWidget& mainWindow, int zoom) {
    mainWindow.setProperty(kZoomProperty, zoom);
}

int BoxZoom() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const QVariant zoom = widget->property(kZoomProperty); zoom.isValid())
            return zoom.toInt();
    return 1;
}
