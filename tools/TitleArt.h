// The title picture shown as the splash at start-up and as the About box.
#pragma once

#include "Canvas.h"

namespace TitleArt {

inline constexpr int kTitleWidth = 120;
inline constexpr int kTitleHeight = 260;

Canvas Title(int scale);

} // namespace TitleArt
