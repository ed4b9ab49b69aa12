// The game's tray as the searchers hold it: a set of numbers, bit n for number n.
#pragma once

#include "CWorkBoard.h"
#include "Tray.h"

#include <cassert>
#include <cstdint>

// The entries of g_tray before its first 0, the end mark included, as a set.
inline std::uint32_t GameTray() {
    std::uint32_t tray = 0;
    // The 25 numbers and the end mark fill at most the first 26 slots.
    for (int i = 0; i < kTraySlots - 1 && g_tray[i] != 0; ++i) {
        assert(g_tray[i] > 0 && g_tray[i] <= kEndMark);
        tray |= Bit(g_tray[i]);
    }
    return tray;
}
