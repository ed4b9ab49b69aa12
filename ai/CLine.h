// One candidate line of the search: its moves, stored in place, and the move its slot refers to.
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

// What the side to move after a line places, and where: the number and the squares that
// accept it, bit col * 5 + row for square (col, row), so that the bits run column by column.
struct Continuation {
    int number = 0;
    std::uint32_t squares = 0;
};

constexpr int SquareBit(int col, int row) {
    return col * kBoardSize + row;
}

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
    // Known once the line has been loaded and scored; any change to the line forgets it.
    bool KnowsNext() const { return m_knowsNext; }
    const Continuation& Next() const {
        assert(m_knowsNext);
        return m_next;
    }
    void SetNext(const Continuation& next) {
        m_next = next;
        m_knowsNext = true;
    }

    void Clear() {
        m_length = 0;
        m_current = -1;
        m_knowsNext = false;
    }
    void Rewind() { m_current = IsEmpty() ? -1 : 0; }
    void Append(const LineMove& move) {
        assert(m_length < kMaxLineMoves);
        m_moves[m_length] = move;
        m_current = m_length++;
        m_knowsNext = false;
    }
    void AppendAll(const CLine& other) {
        for (int i = 0; i < other.m_length; ++i)
            Append(other.m_moves[i]);
    }

private:
    int m_length = 0;
    int m_current = -1;
    bool m_knowsNext = false;
    Continuation m_next;
    // Left uninitialised on purpose: only the first m_length moves are ever read.
    std::array<LineMove, kMaxLineMoves> m_moves;
};
