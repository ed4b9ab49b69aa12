// The title picture shown as the splash at start-up and as the About box.
#pragma once

#include <QImage>

namespace TitleArt {

inline constexpr int kTitleWidth = 120;
inline constexpr int kTitleHeight = 260;

QImage Title();

} // namespace TitleArt
