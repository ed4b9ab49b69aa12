// The marker of an occupied square: a seed, a placed number or a blocker stands on it.
#pragma once

class CPiece {
public:
    int m_col = 0;
    int m_row = 0;
};
