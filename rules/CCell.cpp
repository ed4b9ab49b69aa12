// One square of the board: its number, the bounds of what it accepts, and its piece.
#include "CCell.h"

#include "CSeedSource.h"
#include "Tray.h"

#include <cassert>

void CCell::Init(int col, int row) {
    m_col = col;
    m_row = row;
    m_number = 0;
    m_piece.reset();
}

bool CCell::Attach(int number) {
    assert(number != kDrawSeed);
    if (!IsEmpty())
        return false;
    m_piece = CPiece{m_col, m_row};
    m_number = number;
    return true;
}

bool CCell::Attach(int number, CSeedSource& seeds) {
    if (number != kDrawSeed)
        return Attach(number);
    if (!IsEmpty())
        return false;
    const int seed = seeds.Draw();
    RemoveFromTray(seed);
    return Attach(seed);
}

void CCell::Detach() {
    if (IsEmpty())
        return;
    m_piece.reset();
    m_number = 0;
}
