// Lattice value noise with a seeded permutation and smoothstep interpolation.
#include "ValueNoise.h"

#include "Rng.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace {

// Gives repeatable noise by blending random values fixed at whole-number points. The constructor
// fills the value and permutation tables from the seed, Lattice looks up a corner, At blends four
// corners and Fractal sums At at finer scales.
double Smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

ValueNoise::ValueNoise(std::uint64_t seed) {
    Rng rng(seed);
    for (double& v : m_values) {
        v = rng.Unit();
    }
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    // A Fisher-Yates shuffle: each entry swaps with one at or below it, so every number from 0 to
    // 255 stays present once.
    for (int i = 255; i > 0; --i) {
        std::swap(order[i], order[rng.Next() % (i + 1)]);
    }
    for (int i = 0; i < 512; ++i) {
        m_perm[i] = order[i & 255];
    }
}

double ValueNoise::Lattice(int x, int y) const {
    // The masks wrap negative coordinates too: -1 becomes 255. The pattern repeats every 256
    // units.
    return m_values[m_perm[(m_perm[x & 255] + y) & 511]];
}

double ValueNoise::At(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double top = Mix(Lattice(ix, iy), Lattice(ix + 1, iy), tx);
    const double bottom = Mix(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), tx);
    return Mix(top, bottom, ty);
}

double ValueNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * At(x, y);
        total += weight;
        weight *= 0.5;
        // The offsets keep the octaves' lattice points from lining up at the origin.
        x = x * 2.0 + 17.3;
        y = y * 2.0 + 5.1;
    }
    return sum / total;
}
