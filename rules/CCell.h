// One square of the board: its number, the bounds of what it accepts, and its piece.
#pragma once

#include "CPiece.h"

#include <optional>

class CSeedSource;

// The number that asks Attach for a seed drawn from the tray.
inline constexpr int kDrawSeed = 999;

class CCell {
public:
    // Number 0 and no piece; the bounds are set by the first bounds computation.
    void Init(int col, int row);
    // Puts a piece with this number on the square (0 makes a blocker); false when occupied.
    bool Attach(int number);
    // As Attach, but kDrawSeed draws the number from the tray and removes it there.
    bool Attach(int number, CSeedSource& seeds);
    // Takes the piece away; the number becomes 0. An empty square stays empty.
    void Detach();
    bool IsEmpty() const { return !m_piece.has_value(); }
    // n lies strictly inside the bounds of this empty square.
    bool Fits(int n) const { return IsEmpty() && m_lower < n && n < m_upper; }

    int m_number = 0;
    int m_upper = 0;
    int m_lower = 0;
    int m_col = 0;
    int m_row = 0;
    std::optional<CPiece> m_piece;
};
