// Keeps the tray and the held number while another match is played through, and puts them back.
#pragma once

#include "Tray.h"

#include <algorithm>
#include <iterator>

// The tray is one for the whole program, so a match played on the side (a file being read)
// would otherwise leave its own numbers in the tray of the match on screen.
class CTrayKeeper {
public:
    CTrayKeeper() : m_held(g_heldNumber) {
        std::copy(std::begin(g_tray), std::end(g_tray), m_tray);
    }
    ~CTrayKeeper() {
        if (!m_kept)
            return;
        std::copy(std::begin(m_tray), std::end(m_tray), g_tray);
        g_heldNumber = m_held;
    }
    CTrayKeeper(const CTrayKeeper&) = delete;
    CTrayKeeper& operator=(const CTrayKeeper&) = delete;

    // The match played on the side takes the board: its tray stays.
    void Release() { m_kept = false; }

private:
    int m_tray[kTraySlots];
    int m_held;
    bool m_kept = true;
};
