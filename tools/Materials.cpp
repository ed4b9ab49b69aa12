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

void LightPixel(QImage& image, int x, int y, double amount) {
    if (!image.rect().contains(x, y)) {
        return;
    }
    const QColor c = image.pixelColor(x, y);
    const QColor target = amount > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    image.setPixelColor(x, y, Mix(c, target, std::abs(amount)));
}

// How far inside the area a pixel lies from each of its four edges.
struct EdgeDistance {
    int left, top, right, bottom;
};

EdgeDistance DistanceToEdges(const QRect& area, int x, int y) {
    return {x - area.left(), y - area.top(), area.right() - x, area.bottom() - y};
}

// Lights each pixel within width of an edge: lit on the top and left, shaded on the others.
void EdgeLight(QImage& image, const QRect& area, int width, double litAmount, double shadeAmount) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const EdgeDistance d = DistanceToEdges(area, x, y);
            const int lit = std::min(d.left, d.top);
            const int shade = std::min(d.right, d.bottom);
            if (shade < width && shade <= lit) {
                LightPixel(image, x, y, shadeAmount * (width - shade) / width);
            } else if (lit < width) {
                LightPixel(image, x, y, litAmount * (width - lit) / width);
            }
        }
    }
}

} // namespace

QColor Mix(const QColor& a, const QColor& b, double t) {
    const double u = Clamp01(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * u),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * u),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * u));
}

void PaintWood(QImage& image, const QRect& area, const QColor& dark, const QColor& light,
               std::uint64_t seed, double rings) {
    const ValueNoise warp(seed);
    const ValueNoise fibre(seed + 1);
    const ValueNoise tone(seed + 2);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double u = x - area.left() + 37.0 * (seed % 7);
            const double v = y - area.top() + 11.0 * (seed % 5);
            const double bend = warp.Fractal(u * 0.012, v * 0.05, 4);
            const double phase = v * rings + bend * 5.0;
            const double ring = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * phase);
            const double line = std::pow(ring, 6.0);
            const double streak = fibre.Fractal(u * 0.05, v * 0.9, 2);
            const double shade = 0.62 + 0.28 * (tone.At(u * 0.02, v * 0.02) - 0.5) +
                                 0.30 * (streak - 0.5) - 0.38 * line;
            image.setPixelColor(x, y, Mix(dark, light, shade));
        }
    }
}

void PaintMat(QImage& image, const QRect& area, const QColor& base, std::uint64_t seed) {
    const ValueNoise strand(seed);
    const ValueNoise patch(seed + 1);
    const double profile[4] = {-0.10, 0.06, 0.04, -0.13};
    const QColor light = Mix(base, QColor(225, 235, 170), 0.35);
    const QColor dark = Mix(base, QColor(10, 30, 5), 0.35);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int row = y / 4;
        for (int x = area.left(); x <= area.right(); ++x) {
            const double along = strand.Fractal(x * 0.035, row * 7.31, 3) - 0.5;
            const double wide = patch.Fractal(x * 0.008, y * 0.008, 3) - 0.5;
            double shade = 0.5 + profile[y % 4] * 1.4 + along * 0.55 + wide * 0.35;
            // Each strand passes over and under the warp in turn, so neighbouring rows alternate.
            const int stitch = (x + (row % 2) * 11) % 22;
            shade += ((x + (row % 2) * 11) / 22 + row) % 2 ? 0.04 : -0.04;
            if (stitch < 2) {
                shade -= 0.2;
            }
            image.setPixelColor(x, y,
                                shade >= 0.5 ? Mix(base, light, (shade - 0.5) * 2.0)
                                             : Mix(base, dark, (0.5 - shade) * 2.0));
        }
    }
}

void PaintPaper(QImage& image, const QRect& area, const QColor& base, std::uint64_t seed) {
    const ValueNoise fibre(seed);
    const ValueNoise cloud(seed + 1);
    const QColor warm = Mix(base, QColor(205, 180, 130), 0.5);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double f = fibre.Fractal(x * 0.4, y * 0.4, 2);
            const double c = cloud.Fractal(x * 0.03, y * 0.03, 3);
            image.setPixelColor(x, y, Mix(base, warm, 0.12 + 0.35 * (c - 0.35) + 0.18 * f));
        }
    }
}

void PaintBrocade(QImage& image, const QRect& area, const QColor& base, const QColor& thread,
                  std::uint64_t seed) {
    const ValueNoise silk(seed);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double sheen = silk.Fractal(x * 0.3, y * 0.05, 2);
            QColor c = Mix(base, QColor(0, 0, 0), 0.25 - 0.35 * sheen);
            const int cx = (x - area.left()) % 6;
            const int cy = (y - area.top()) % 6;
            const int offset = ((y - area.top()) / 6) % 2 ? 3 : 0;
            if ((cx + offset) % 6 == 2 && cy == 2) {
                c = Mix(c, thread, 0.85);
            } else if (((cx + offset) % 6 == 2 && (cy == 1 || cy == 3)) ||
                       (cy == 2 && ((cx + offset) % 6 == 1 || (cx + offset) % 6 == 3))) {
                c = Mix(c, thread, 0.35);
            }
            image.setPixelColor(x, y, c);
        }
    }
}

void Light(QImage& image, const QRect& area, double amount) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            LightPixel(image, x, y, amount);
        }
    }
}

void Bevel(QImage& image, const QRect& area, int width, double amount) {
    EdgeLight(image, area, width, amount, -amount);
}

void Groove(QImage& image, const QRect& area, int width, double amount) {
    Light(image, area, -amount * 0.35);
    EdgeLight(image, area, width, -amount, amount * 0.6);
}

void CastShadow(QImage& image, const QRect& area, int offset, int blur, double strength) {
    const QRect shadow = area.translated(offset, offset);
    const QRect reach = shadow.adjusted(-blur, -blur, blur, blur);
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        for (int x = reach.left(); x <= reach.right(); ++x) {
            if (area.contains(x, y)) {
                continue;
            }
            const int dx = std::max({shadow.left() - x, x - shadow.right(), 0});
            const int dy = std::max({shadow.top() - y, y - shadow.bottom(), 0});
            const double d = std::sqrt(double(dx * dx + dy * dy)) / (blur + 1);
            if (d < 1.0) {
                LightPixel(image, x, y, -strength * (1.0 - d) * (1.0 - d));
            }
        }
    }
}

} // namespace Materials
