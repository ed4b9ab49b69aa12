// The scene's background (mat, tray panel, board) and the 26 wooden tiles, at any scale.
#pragma once

#include "Canvas.h"

namespace BoardArt {

inline constexpr int kBackgroundWidth = 328;
inline constexpr int kBackgroundHeight = 360;
inline constexpr int kBlockerIndex = 0;
inline constexpr int kLastNumber = 25;

Canvas Background(int scale);
// Index 0 is the blocker, 1 to 25 the numbers.
Canvas Tile(int index, int scale);

} // namespace BoardArt
