// Where modal boxes go and how large they are: over the main window while it is shown, else
// centred on the screen; at the main window's zoom. The main window has the keyboard again once
// a box is closed.
#pragma once

#include <QPointer>
#include <QWidget>

// Boxes follow the zoom of this main window, also before it is shown.
void SetBoxZoom(QWidget& mainWindow, int zoom);
// How many times their natural size boxes are shown: the main window's zoom, else 1.
int BoxZoom();

// The window a modal box stands over, for as long as the box is open; made before the box and
// ended after it. When the box has closed, the keyboard goes back to the box it was opened from
// or to the main window, which without a window manager nobody else would give it to.
class ModalOwner {
public:
    ModalOwner();
    ~ModalOwner();
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

    // The visible main window, or nothing: the box's parent.
    QWidget* Window() const { return m_window; }
    // Centres the box over the main window, or on the screen's work area without one; also
    // when the box sets its own size as it is shown, as a message box does once it has laid
    // out its text.
    void Centre(QWidget& box) const;

private:
    QPointer<QWidget> m_window;
};
