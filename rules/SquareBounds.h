// The bounds of an empty square, from the two neighbours on each of its lines.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"
#include "Tray.h"

#include <algorithm>
#include <array>

using Board = std::array<CCell, kSquareCount>;

struct SquareBounds {
    int lower = 0;
    int upper = 0;
};

// Inline, for the search computes bounds for every square of every line it makes.
namespace square_bounds {

// A line with no bounding pair yet imposes these; they differ from every real bound.
inline constexpr int kNoLower = -1;
inline constexpr int kNoUpper = 999;

} // namespace square_bounds

// The bounds of square (col, row) of any board: occupied(c, r) tells whether a piece stands
// on a square and number(c, r) its number (0 for a blocker). Only the squares directly on
// either side count, and only when both carry a piece, so edge squares lack the line along
// the edge; a blocker among them opens the line to every number. With no line both bounds
// are 0: the square is open.
template <typename Occupied, typename Number>
SquareBounds BoundsFrom(int col, int row, const Occupied& occupied, const Number& number) {
    using namespace square_bounds;
    int lv = kNoLower, uv = kNoUpper, lh = kNoLower, uh = kNoUpper;
    const auto line = [&](int c0, int r0, int c1, int r1, int& lower, int& upper) {
        if (!occupied(c0, r0) || !occupied(c1, r1))
            return;
        const int a = number(c0, r0);
        const int b = number(c1, r1);
        if (a == 0 || b == 0) {
            lower = 0;
            upper = kEndMark;
            return;
        }
        lower = std::min(a, b);
        upper = std::max(a, b);
    };
    if (row >= 1 && row < kBoardSize - 1)
        line(col, row - 1, col, row + 1, lv, uv);
    if (col >= 1 && col < kBoardSize - 1)
        line(col - 1, row, col + 1, row, lh, uh);
    // Equal ends mean no interval on either line, or blockers on both, which still admit
    // every number.
    SquareBounds bounds;
    bounds.lower = lv != lh ? std::max(lv, lh) : 0;
    if (uv != uh)
        bounds.upper = std::min(uv, uh);
    else
        bounds.upper = uv == kEndMark ? kEndMark : 0;
    return bounds;
}

// Sets m_lower and m_upper of square (col, row) of the game's board.
inline void ComputeSquareBounds(Board& board, int col, int row) {
    const auto square = [&board](int c, int r) -> const CCell& { return board[SquareIndex(c, r)]; };
    const SquareBounds bounds = BoundsFrom(
        col, row, [&](int c, int r) { return !square(c, r).IsEmpty(); },
        [&](int c, int r) { return square(c, r).m_number; });
    CCell& target = board[SquareIndex(col, row)];
    target.m_lower = bounds.lower;
    target.m_upper = bounds.upper;
}
