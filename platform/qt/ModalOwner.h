// Where modal boxes go and how large they are: over the main window while it is shown, else
// centred on the screen; at the main window's zoom.
#pragma once

class QWidget;

// The program's main window when it is visible, else nothing.
QWidget* VisibleMainWindow();
// Centres the box over the owner, or on the screen's work area without one.
void CentreOver(QWidget& box, QWidget* owner);
// Boxes follow the zoom of this main window, also before it is shown.
void SetBoxZoom(QWidget& mainWindow, int zoom);
// How many times their natural size boxes are shown: the main window's zoom, else 1.
int BoxZoom();
