// The window's chrome: the four toolbar buttons in one strip and the program's icon.
#pragma once

#include <QImage>

namespace ChromeArt {

inline constexpr int kButtonWidth = 16;
inline constexpr int kButtonHeight = 15;
inline constexpr int kButtonCount = 4;

// New game, reset, undo and introduction, left to right, 64 x 15.
QImage ToolbarStrip();
// A square icon of the given edge length.
QImage Icon(int size);

} // namespace ChromeArt
