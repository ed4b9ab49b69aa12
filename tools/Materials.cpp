// Procedural textures painted pixel by pixel from seeded noise, and the edge lighting on them.
#include "Materials.h"

#include "ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Materials {

namespace {

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// A positive amount mixes towards white and a negative one towards black, its size being the
// share. Points outside the image are skipped, so callers may pass areas that overhang it.
void LightPixel(QImage& image, int x, int y, double amount) {
    if (!image.rect().contains(x, y)) {
        return;
    }
    const QColor c = image.pixelColor(x, y);
    const QColor target = amount > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    image.setPixelColor(x, y, Mix(c, target, std::abs(amount)));
}

// How far inside the area a device pixel's centre lies from each of its four edges, in 1x pixels;
// the outermost pixels count as on the edge.
struct EdgeDistance {
    double left, top, right, bottom;
};

// QRect's right() and bottom() name the last column and row inside the area (left 10, width 20
// gives right 29), so the distances run to those pixels and not to the border beyond them.
EdgeDistance DistanceToEdges(const Canvas& canvas, const QRect& area, int x, int y) {
    const double u = canvas.Sample(x);
    const double v = canvas.Sample(y);
    return {std::max(u - area.left(), 0.0), std::max(v - area.top(), 0.0),
            std::max(area.right() - u, 0.0), std::max(area.bottom() - v, 0.0)};
}

// Lights each pixel within width of an edge: lit on the top and left, shaded on the others.
void EdgeLight(Canvas& canvas, const QRect& area, int width, double litAmount, double shadeAmount) {
    const QRect device = canvas.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const EdgeDistance d = DistanceToEdges(canvas, area, x, y);
            const double lit = std::min(d.left, d.top);
            const double shade = std::min(d.right, d.bottom);
            // A tie goes to the shade, so the top right and bottom left corners are split along
            // their diagonals. Distances are never negative, so a width of zero passes neither
            // test and the divisions below are not reached.
            if (shade < width && shade <= lit) {
                // Falls off linearly: with width 3 the edge gets the full amount, one pixel in
                // gets two thirds, two pixels in one third.
                LightPixel(canvas.Image(), x, y, shadeAmount * (width - shade) / width);
            } else if (lit < width) {
                LightPixel(canvas.Image(), x, y, litAmount * (width - lit) / width);
            }
        }
    }
}

// The cross-section of one mat strand, four 1x pixels high: dark where it meets its neighbours.
// Between the 1x pixel centres it runs straight on, into the next strand across the seam.
double StrandProfile(double across) {
    static constexpr double kProfile[4] = {-0.10, 0.06, 0.04, -0.13};
    const double at = across - 0.5;
    const double below = std::floor(at);
    const double t = at - below;
    // Just below the top seam the floor is -1, and adding 4 before the remainder keeps the index
    // valid. For across = 0, first is 3, second is 0 and t is 0.5, giving -0.115, the mean of the
    // two dark rims.
    const int first = (static_cast<int>(below) + 4) % 4;
    const int second = (first + 1) % 4;
    return kProfile[first] + (kProfile[second] - kProfile[first]) * t;
}

// How much gold thread covers a point of the brocade, by its distance along the warp and weft
// from the nearest dot's centre: full at the centre, fading over two 1x pixels.
double ThreadCover(double dx, double dy) {
    // Adding the two distances makes the dot a diamond. Cover runs from 0.85 at the centre through
    // 0.35 at distance 1 to nothing at 2; at 1.5 it is 0.175.
    const double d = std::abs(dx) + std::abs(dy);
    if (d < 1.0) {
        return 0.85 + (0.35 - 0.85) * d;
    }
    return d < 2.0 ? 0.35 + (0.0 - 0.35) * (d - 1.0) : 0.0;
}

} // namespace

// The share t is clamped, so the painters can pass sums that overshoot 0 to 1. The result is
// opaque whatever the alpha of a and b.
QColor Mix(const QColor& a, const QColor& b, double t) {
    const double u = Clamp01(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * u),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * u),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * u));
}

// The grain runs along x: rings is how many ring lines pass per 1x pixel downwards, so 0.1 puts
// one about every ten pixels, before the warp noise bends them.
void PaintWood(Canvas& canvas, const QRect& area, const QColor& dark, const QColor& light,
               std::uint64_t seed, double rings) {
    const ValueNoise warp(seed);
    const ValueNoise fibre(seed + 1);
    const ValueNoise tone(seed + 2);
    const int fibreOctaves = canvas.Octaves(2);
    const QRect device = canvas.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            // Coordinates start at the area's corner, so a piece keeps its grain wherever it is
            // placed; the seed terms move it to another stretch of the noise.
            const double u = canvas.Sample(x) - area.left() + 37.0 * (seed % 7);
            const double v = canvas.Sample(y) - area.top() + 11.0 * (seed % 5);
            const double bend = warp.Fractal(u * 0.012, v * 0.05, 4);
            const double phase = v * rings + bend * 5.0;
            const double ring = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * phase);
            // The sixth power leaves only the crest of the wave, which makes thin lines: a ring
            // value of 0.5 drops to about 0.016.
            const double line = std::pow(ring, 6.0);
            const double streak = fibre.Fractal(u * 0.05, v * 0.9, fibreOctaves);
            // With both noises at 0.5, plain wood gets 0.62 and the crest of a ring 0.24, nearer
            // to the dark colour.
            const double shade = 0.62 + 0.28 * (tone.At(u * 0.02, v * 0.02) - 0.5) +
                                 0.30 * (streak - 0.5) - 0.38 * line;
            canvas.Image().setPixelColor(x, y, Mix(dark, light, shade));
        }
    }
}

// The weave is laid out in canvas coordinates and not from the area's corner, so adjoining areas
// painted with the same base and seed join without a break.
void PaintMat(Canvas& canvas, const QRect& area, const QColor& base, std::uint64_t seed) {
    const ValueNoise strand(seed);
    const ValueNoise patch(seed + 1);
    const QColor light = Mix(base, QColor(225, 235, 170), 0.35);
    const QColor dark = Mix(base, QColor(10, 30, 5), 0.35);
    const QRect device = canvas.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const double down = canvas.Position(y);
        const int row = static_cast<int>(std::floor(down / 4));
        const double profile = StrandProfile(down - 4 * row);
        for (int x = device.left(); x <= device.right(); ++x) {
            // The second coordinate stays fixed within a row, so a strand keeps one tone down its
            // height, while the large step between rows gives each its own streaks.
            const double along = strand.Fractal(canvas.Sample(x) * 0.035, row * 7.31, 3) - 0.5;
            const double wide =
                patch.Fractal(canvas.Sample(x) * 0.008, canvas.Sample(y) * 0.008, 3) - 0.5;
            double shade = 0.5 + profile * 1.4 + along * 0.55 + wide * 0.35;
            // Each strand passes over and under the warp in turn, so neighbouring rows alternate.
            const double warpAt = canvas.Position(x) + (row % 2) * 11;
            // A stretch is 22 pixels long and odd rows are moved by half of that, as in brickwork.
            // The first two pixels of each stretch are darkened below to show where the strand
            // dips.
            const int stretch = static_cast<int>(std::floor(warpAt / 22));
            shade += (stretch + row) % 2 ? 0.04 : -0.04;
            if (warpAt - 22 * stretch < 2) {
                shade -= 0.2;
            }
            // A shade of 0.5 is the plain base; 0.75 goes halfway to light and 0.25 halfway to
            // dark.
            canvas.Image().setPixelColor(x, y,
                                         shade >= 0.5 ? Mix(base, light, (shade - 0.5) * 2.0)
                                                      : Mix(base, dark, (0.5 - shade) * 2.0));
        }
    }
}

// The noise only chooses how far the base moves towards warm, which is itself halfway to the tan,
// so the paper never gets browner than that.
void PaintPaper(Canvas& canvas, const QRect& area, const QColor& base, std::uint64_t seed) {
    const ValueNoise fibre(seed);
    const ValueNoise cloud(seed + 1);
    const QColor warm = Mix(base, QColor(205, 180, 130), 0.5);
    const int fibreOctaves = canvas.Octaves(2);
    const QRect device = canvas.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const double u = canvas.Sample(x);
            const double v = canvas.Sample(y);
            const double f = fibre.Fractal(u * 0.4, v * 0.4, fibreOctaves);
            const double c = cloud.Fractal(u * 0.03, v * 0.03, 3);
            canvas.Image().setPixelColor(x, y,
                                         Mix(base, warm, 0.12 + 0.35 * (c - 0.35) + 0.18 * f));
        }
    }
}

void PaintBrocade(Canvas& canvas, const QRect& area, const QColor& base, const QColor& thread,
                  std::uint64_t seed) {
    constexpr int kPitch = 6;
    // A dot sits on the third pixel of its cell; every other row of cells is shifted by half.
    constexpr double kDotCentre = 2.5;
    const ValueNoise silk(seed);
    const int silkOctaves = canvas.Octaves(2);
    const QRect device = canvas.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const double down = canvas.Position(y) - area.top();
        const int cellRow = static_cast<int>(std::floor(down / kPitch));
        // The division is between integers and gives exactly 3. At down = 8.5 the cell row is 1,
        // the shift is 3 and dy is 0, the middle of a dot.
        const double shift = cellRow % 2 ? kPitch / 2 : 0;
        const double dy = down - kPitch * cellRow - kDotCentre;
        for (int x = device.left(); x <= device.right(); ++x) {
            // The noise changes faster across than down, which draws the sheen out into upright
            // streaks. Above about 0.71 the share of black is negative, and Mix leaves the base as
            // it is.
            const double sheen =
                silk.Fractal(canvas.Sample(x) * 0.3, canvas.Sample(y) * 0.05, silkOctaves);
            QColor c = Mix(base, QColor(0, 0, 0), 0.25 - 0.35 * sheen);
            const double across = canvas.Position(x) - area.left() + shift;
            // Wraps the position into its own cell. A dot centred at 2.5 with a reach of 2 covers
            // 0.5 to 4.5 of the 6 pixels, so no neighbouring cell's dot has to be looked at.
            const double dx = across - kPitch * std::floor(across / kPitch) - kDotCentre;
            const double cover = ThreadCover(dx, dy);
            if (cover > 0.0) {
                c = Mix(c, thread, cover);
            }
            canvas.Image().setPixelColor(x, y, c);
        }
    }
}

void Light(Canvas& canvas, const QRect& area, double amount) {
    const QRect device = canvas.Device(area);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            LightPixel(canvas.Image(), x, y, amount);
        }
    }
}

// Looks raised, as if lit from the top left: those edges brighten and the opposite ones darken by
// the same amount.
void Bevel(Canvas& canvas, const QRect& area, int width, double amount) {
    EdgeLight(canvas, area, width, amount, -amount);
}

// Looks sunken: the floor is darkened first, then the edges are lit the other way round on top of
// it. An amount of 0.5 gives -0.175 overall, -0.5 at the top and left, and 0.3 at the bottom and
// right.
void Groove(Canvas& canvas, const QRect& area, int width, double amount) {
    Light(canvas, area, -amount * 0.35);
    EdgeLight(canvas, area, width, -amount, amount * 0.6);
}

// Darkens only pixels outside the area itself, so the object may be painted before or after its
// shadow. A positive offset drops the shadow down and to the right.
void CastShadow(Canvas& canvas, const QRect& area, int offset, int blur, double strength) {
    const QRect shadow = area.translated(offset, offset);
    const QRect reach = canvas.Device(shadow.adjusted(-blur, -blur, blur, blur));
    const QRect covered = canvas.Device(area);
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        for (int x = reach.left(); x <= reach.right(); ++x) {
            if (covered.contains(x, y)) {
                continue;
            }
            const double u = canvas.Sample(x);
            const double v = canvas.Sample(y);
            const double dx = std::max({shadow.left() - u, u - shadow.right(), 0.0});
            const double dy = std::max({shadow.top() - v, v - shadow.bottom(), 0.0});
            // The distance is zero under the shifted rectangle, which gets full strength. Adding 1
            // keeps a blur of 0 from dividing by zero; with blur 3, a pixel 2 away has d = 0.5 and
            // gets a quarter of the strength.
            const double d = std::sqrt(dx * dx + dy * dy) / (blur + 1);
            if (d < 1.0) {
                LightPixel(canvas.Image(), x, y, -strength * (1.0 - d) * (1.0 - d));
            }
        }
    }
}

} // namespace Materials
