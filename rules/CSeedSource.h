// Where a deal's nine seed numbers come from: the match's clock-seeded generator, or a given list.
#pragma once

#include <array>
#include <random>

inline constexpr int kSeedCount = 9;

// A seed from the system clock, for the deals of a match nobody asked to replay.
unsigned ClockSeed();

class CSeedSource {
public:
    // Starts the match's sequence of draws; every later deal of the match continues it.
    void Seed(unsigned seed);
    // The next deal takes exactly these numbers, in order, in place of random draws.
    void Give(const std::array<int, kSeedCount>& seeds);
    // One seed for the deal in progress, from the tray as it stands; the caller removes it.
    int Draw();
    // Drops any given numbers that a deal did not use.
    void EndDeal();

private:
    std::mt19937 m_random{0};
    std::array<int, kSeedCount> m_given{};
    int m_givenLeft = 0;
};
