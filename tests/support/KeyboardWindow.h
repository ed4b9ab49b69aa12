// Gives a widget the keyboard as a person's click on its window would, on any platform.
#pragma once

#include <QTest>
#include <QWidget>

// Shows the widget's window, makes it the active one and gives the widget the focus; false when
// the window never became active.
inline bool GiveKeyboard(QWidget& widget) {
    widget.show();
    widget.activateWindow();
    if (!QTest::qWaitForWindowActive(&widget))
        return false;
    widget.setFocus();
    return widget.hasFocus();
}
