// Finds the shown main window and centres modal boxes over it or on the screen.
#include "ModalOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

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
