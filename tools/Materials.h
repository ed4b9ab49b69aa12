// The surfaces the artwork is made of: wood, woven mat, paper and brocade, and the light on them.
// Areas and widths are on the 1x grid; every pixel of the canvas is painted at its own scale.
#pragma once

#include "Canvas.h"

#include <QColor>
#include <QRect>

#include <cstdint>

namespace Materials {

QColor Mix(const QColor& a, const QColor& b, double t);

// Wood whose grain runs along x; rings sets how close the growth lines lie.
void PaintWood(Canvas& canvas, const QRect& area, const QColor& dark, const QColor& light,
               std::uint64_t seed, double rings);
// Rush strands running along x, stitched by warp threads, like a floor mat.
void PaintMat(Canvas& canvas, const QRect& area, const QColor& base, std::uint64_t seed);
void PaintPaper(Canvas& canvas, const QRect& area, const QColor& base, std::uint64_t seed);
// Dark silk with a small woven lattice of gold dots.
void PaintBrocade(Canvas& canvas, const QRect& area, const QColor& base, const QColor& thread,
                  std::uint64_t seed);

// Moves each pixel of the area towards white (amount > 0) or black (amount < 0).
void Light(Canvas& canvas, const QRect& area, double amount);
// A raised edge: lit along the top and left, in shadow along the bottom and right.
void Bevel(Canvas& canvas, const QRect& area, int width, double amount);
// A sunken edge: the reverse of Bevel, with the floor a little darker.
void Groove(Canvas& canvas, const QRect& area, int width, double amount);
// A soft shadow cast down and right by a rectangle lying on the canvas.
void CastShadow(Canvas& canvas, const QRect& area, int offset, int blur, double strength);

} // namespace Materials
