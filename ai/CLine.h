// One candidate line of the search: its moves in order, stored in place, and the move its slot
// refers to.
#pragma once

#include "BoardGeometry.h"

#include <array>
#include <cassert>
#include <cstdint>

// One move of a line. player is relative to the search: 0 for the side to move at the
// position (the computer), 1 for the other side.
struct LineMove {
    std::int8_t col;
    std::int8_t row;
    std::int8_t number;
    std::int8_t player;
};

// Every move of a line fills an empty square, so no line is longer than the board.
inline constexpr int kMaxLineMoves = kSquareCount;

class CLine {
public:
    bool IsEmpty() const { return m_length == 0; }
    int Length() const { return m_length; }
    const LineMove& Move(int index) const {
        assert(index >= 0 && index < m_length);
        return m_moves[index];
    }
    // The move the slot refers to: the newest after an append, the first after Rewind.
    const LineMove& Current() const { return Move(m_current); }

    void Clear() {
        m_length = 0;
        m_current = -1;
    }
    void Rewind() { m_current = IsEmpty() ? -1 : 0; }
    void Append(const LineMove& move) {
        assert(m_length < kMaxLineMoves);
        m_moves[m_length] = move;
        m_current = m_length++;
    }
    void AppendAll(const CLine& other) {
        for (int i = 0; i < other.m_length; ++i)
            Append(other.m_moves[i]);
    }

private:
    int m_length = 0;
    int m_current = -1;
    // Left uninitialised on purpose: only the first m_length moves are ever read.
    std::array<LineMove, kMaxLineMoves> m_moves;
};
