// The tray of unplaced numbers and its four operations.
#include "Tray.h"

#include <algorithm>
#include <cassert>

int g_tray[kTraySlots] = {};
int g_heldNumber = 0;

void RefillTray() {
    for (int i = 0; i < kTraySlots - 1; ++i)
        g_tray[i] = i + 1;
}

int TrayCount() {
    int count = 0;
    while (g_tray[count] != 0)
        ++count;
    return count;
}

int DrawFromTray(unsigned r) {
    // The end mark stands at index count - 1, so the modulus never reaches it.
    const int count = TrayCount();
    assert(count >= 2);
    return g_tray[r % static_cast<unsigned>(count - 1)];
}

void RemoveFromTray(int n) {
    int i = 0;
    while (g_tray[i] != 0 && g_tray[i] != n)
        ++i;
    if (g_tray[i] == 0)
        return;
    // Slot 26 always holds 0, so the closing 0 moves down with the rest.
    for (; g_tray[i] != 0; ++i)
        g_tray[i] = g_tray[i + 1];
}

void ReturnToTray(int n) {
    assert(n >= 1 && n < kEndMark && !TrayHolds(n));
    int i = 0;
    while (g_tray[i] <= n)
        ++i;
    // The end mark is greater than every number, so n always finds its place before it.
    for (int j = kTraySlots - 2; j > i; --j)
        g_tray[j] = g_tray[j - 1];
    g_tray[i] = n;
}

std::span<const int> TrayNumbers() {
    std::size_t count = 0;
    while (g_tray[count] != 0 && g_tray[count] != kEndMark)
        ++count;
    return {g_tray, count};
}

bool TrayHolds(int n) {
    return std::ranges::find(TrayNumbers(), n) != TrayNumbers().end();
}

bool TrayHasEntryBetween(int lower, int upper) {
    for (int i = 0; g_tray[i] != 0; ++i)
        if (lower < g_tray[i] && g_tray[i] < upper)
            return true;
    return false;
}
