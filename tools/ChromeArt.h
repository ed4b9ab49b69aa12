// The window's chrome: the four toolbar buttons in one strip and the program's icon.
#pragma once

#include "Canvas.h"

#include <QImage>

class QPainter;

namespace ChromeArt {

inline constexpr int kButtonWidth = 16;
inline constexpr int kButtonHeight = 15;
inline constexpr int kButtonCount = 4;

// New game, reset, undo and introduction, left to right, 64 x 15 on the 1x grid.
Canvas ToolbarStrip(int scale);
// A square icon of the given edge length.
QImage Icon(int size);
// Paints the icon, size pixels square, with the painter's origin at its top-left corner; the
// same strokes make the pictures of every size and the scalable drawing.
void PaintIcon(QPainter& painter, int size);

} // namespace ChromeArt
