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
// A modal box offers only what works for it: moving and closing. Openbox draws a minimise
// button on a modal dialog whatever its hints say, and minimising it hides the whole program;
// it leaves that button off a utility window, so the box is declared one as well.
void OfferOnlyCloseOnBox(QWidget& box);
