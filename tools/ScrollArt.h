// The hanging scrolls that tell a match's result, and the round emblem of the score panel.
#pragma once

#include "Canvas.h"

#include <QString>

#include <cstdint>

namespace ScrollArt {

inline constexpr int kScrollWidth = 120;
inline constexpr int kScrollHeight = 180;
// The band the game writes a side's name into, 30 pixels below the top: kept light and empty.
inline constexpr int kNameBandTop = 26;
inline constexpr int kNameBandBottom = 50;
// Where the score panel shows the emblem; its corners are the background's pixels there.
inline constexpr int kEmblemLeft = 186;
inline constexpr int kEmblemTop = 13;

// glyph is the large brush character, word the English word beneath it.
Canvas Scroll(const QString& glyph, const QString& word, std::uint64_t seed, int scale);
// The emblem drawn over the background's pixels at the 1x point (left, top), at the background's
// scale, so its corners match the mat.
Canvas RoundEmblem(const Canvas& background, int left, int top);

} // namespace ScrollArt
