// What the desktop session lets a program do with its windows, which differs between an X11
// session and a Wayland one.
#pragma once

class QWidget;

// A Wayland compositor places every window of its own accord: a program can neither put a
// window of its own at a place nor move it while the pointer drags it.
bool CompositorPlacesWindows();
// On Wayland the pointer stays with the window it was pressed in until it is released, and
// only popups may grab it.
bool PointerStaysWithPressedWindow();
// How much of the screen's height the desktop takes that Qt cannot see: on Wayland neither the
// panels nor a title bar the compositor draws are known, so a tenth of the height is kept for
// them; on X11 the work area and the window's frame tell it all.
int UnseenDesktopHeight(int screenHeight);
// A modal box is never left minimised. Qt asks for neither a minimise nor a maximise button on
// it, but some window managers (openbox) draw them whatever a window's hints and type say, and
// minimising a modal box there hides the whole program with it; the box comes back at once.
void KeepBoxShown(QWidget& box);
