// Where a deal's nine seed numbers come from: the match's clock-seeded generator, or a given list.
#include "CSeedSource.h"

#include "Tray.h"

#include <cassert>
#include <chrono>

unsigned ClockSeed() {
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
}

void CSeedSource::Seed(unsigned seed) {
    m_random.seed(seed);
}

void CSeedSource::Give(const std::array<int, kSeedCount>& seeds) {
    m_given = seeds;
    m_givenLeft = kSeedCount;
}

int CSeedSource::Draw() {
    if (m_givenLeft > 0) {
        const int seed = m_given[kSeedCount - m_givenLeft--];
        assert(TrayHolds(seed));
        return seed;
    }
    return DrawFromTray(static_cast<unsigned>(m_random()));
}

void CSeedSource::EndDeal() {
    m_givenLeft = 0;
}
