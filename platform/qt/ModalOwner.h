// Where modal boxes go: over the main window while it is shown, else centred on the screen.
#pragma once

class QWidget;

// The program's main window when it is visible, else nothing.
QWidget* VisibleMainWindow();
// Centres the box over the owner, or on the screen's work area without one.
void CentreOver(QWidget& box, QWidget* owner);
