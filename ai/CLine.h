// One candidate line of the search: its moves, each side's sums, and the board and move after it.
#pragma once

#include "CWorkBoard.h"

#include <algorithm>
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
    friend bool operator==(const LineMove&, const LineMove&) = default;
};

// Every move of a line fills an empty square, so no line is longer than the board.
inline constexpr int kMaxLineMoves = kSquareCount;

// What the side to move after a line places, and where: the number (0 when none fits) and
// the squares that accept it, as square bits. Without initialisers, like the line.
struct Continuation {
    int number;
    std::uint32_t squares;
};

// A line is made once, move by move, and then only read: what is known about it (its
// board, the move after it, its score) is learnt after it is made and holds for as long
// as it lives. Like the board, it has no constructor; Clear makes it a line of no moves.
class CLine {
public:
    void Clear() {
        m_length = 0;
        m_sums = {};
        m_counts = {};
        Forget();
    }
    bool IsEmpty() const { return m_length == 0; }
    int Length() const { return m_length; }
    const LineMove& Move(int index) const {
        assert(index >= 0 && index < m_length);
        return m_moves[index];
    }
    const LineMove& Newest() const { return Move(m_length - 1); }
    bool HasSameMoves(const CLine& other) const {
        return std::equal(m_moves.begin(), m_moves.begin() + m_length, other.m_moves.begin(),
                          other.m_moves.begin() + other.m_length);
    }
    // The total and the count of the numbers each side placed on the line.
    int Sum(int player) const { return m_sums[player]; }
    int Count(int player) const { return m_counts[player]; }

    void Append(const LineMove& move) {
        assert(m_length < kMaxLineMoves && (move.player == 0 || move.player == 1));
        m_moves[m_length++] = move;
        m_sums[move.player] += move.number;
        ++m_counts[move.player];
        Forget();
    }
    // Makes this line the other one with one move more, board and tray copy included.
    // Member by member, for the moves and the board copy quicker apart than together.
    void ExtendFrom(const CLine& other, const LineMove& move) {
        m_moves = other.m_moves;
        m_length = other.m_length;
        m_sums = other.m_sums;
        m_counts = other.m_counts;
        m_tray = other.m_tray;
        m_board = other.m_board;
        Append(move);
    }
    void AppendAll(const CLine& other) {
        assert(m_length + other.m_length <= kMaxLineMoves);
        std::copy_n(other.m_moves.begin(), other.m_length, m_moves.begin() + m_length);
        m_length += other.m_length;
        for (int player = 0; player < 2; ++player) {
            m_sums[player] += other.m_sums[player];
            m_counts[player] += other.m_counts[player];
        }
        Forget();
    }

    // The working board and the tray copy after the line's moves, once they are built.
    bool KnowsBoard() const { return m_knowsBoard; }
    CWorkBoard& Board() { return m_board; }
    const CWorkBoard& Board() const { return m_board; }
    // The tray copy as a set: bit n stands for number n, bit 26 for the end mark.
    std::uint32_t& Tray() { return m_tray; }
    std::uint32_t Tray() const { return m_tray; }
    void SetBoardKnown() { m_knowsBoard = true; }

    bool KnowsNext() const { return m_knowsNext; }
    const Continuation& Next() const {
        assert(m_knowsNext);
        return m_next;
    }
    void SetNext(const Continuation& next) {
        m_next = next;
        m_knowsNext = true;
    }

    bool IsScoredFor(int side) const { return m_scoredSide == side; }
    int Score() const { return m_score; }
    void SetScore(int side, int score) {
        m_scoredSide = static_cast<std::int8_t>(side);
        m_score = score;
    }

private:
    void Forget() {
        m_knowsBoard = false;
        m_knowsNext = false;
        m_scoredSide = -1;
    }

    std::array<LineMove, kMaxLineMoves> m_moves;
    std::int8_t m_length;
    bool m_knowsBoard;
    bool m_knowsNext;
    std::int8_t m_scoredSide;
    std::array<std::int16_t, 2> m_sums;
    std::array<std::int16_t, 2> m_counts;
    int m_score;
    Continuation m_next;
    std::uint32_t m_tray;
    CWorkBoard m_board;
};
