// The solid colours the scene is drawn in.
#pragma once

#include "Colour.h"

// Names the scene's drawing colours as compile-time constants, such as the grey DrawShadowedLabel
// lays under its text and the orange of DrawFrame.
inline constexpr Colour kShadowGrey{90, 90, 90};
inline constexpr Colour kGold{255, 223, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kTableGreen{31, 95, 31};
inline constexpr Colour kNavigationOrange{255, 95, 0};
// Tied to kWhite, so changing that value changes this one too.
inline constexpr Colour kCursorWhite = kWhite;
inline constexpr Colour kHintGreen{40, 235, 90};
inline constexpr Colour kRefusalRed{230, 30, 30};
