// Smooth seeded lattice noise, the grain of every wood, mat and paper texture.
#pragma once

#include <array>
#include <cstdint>

class ValueNoise {
public:
    explicit ValueNoise(std::uint64_t seed);

    // Smoothly varying value in [0, 1] at a point of the plane.
    double At(double x, double y) const;
    // Several octaves of At, each twice as fine and half as strong; still in [0, 1].
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;

    std::array<double, 256> m_values{};
    std::array<std::uint8_t, 512> m_perm{};
};
