// The bounds of an empty square, from the two neighbours on each of its lines.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"
#include "Tray.h"

#include <algorithm>
#include <array>

using Board = std::array<CCell, kSquareCount>;

// What a line, or a square, admits: the numbers strictly between lower and upper.
struct SquareBounds {
    int lower = 0;
    int upper = 0;
};

// Inline and free of branches, for the search computes bounds for every line it makes.
namespace square_bounds {

// A line with no bounding pair yet imposes these; they differ from every real bound.
inline constexpr int kNoLower = -1;
inline constexpr int kNoUpper = 999;

} // namespace square_bounds

// The interval of a line from the square's two neighbours on it, numbers a and b: none
// unless both carry a piece; a blocker (number 0) among them opens it to every number.
inline SquareBounds LineInterval(bool bothOccupied, int a, int b) {
    using namespace square_bounds;
    const bool opened = a == 0 || b == 0;
    return {!bothOccupied ? kNoLower
            : opened      ? 0
                          : std::min(a, b),
            !bothOccupied ? kNoUpper
            : opened      ? kEndMark
                          : std::max(a, b)};
}

// A square's bounds from the intervals of its column and its row. Equal ends mean no
// interval on either line, or blockers on both, which still admit every number; with no
// interval at all both bounds are 0 and the square is open.
inline SquareBounds CombineLines(const SquareBounds& column, const SquareBounds& row) {
    return {column.lower != row.lower ? std::max(column.lower, row.lower) : 0,
            column.upper != row.upper  ? std::min(column.upper, row.upper)
            : column.upper == kEndMark ? kEndMark
                                       : 0};
}

// Sets m_lower and m_upper of square (col, row) of the game's board. Only the squares
// directly on either side count, so edge squares lack the line along the edge.
inline void ComputeSquareBounds(Board& board, int col, int row) {
    const auto line = [&board](int c0, int r0, int c1, int r1) {
        const CCell& a = board[SquareIndex(c0, r0)];
        const CCell& b = board[SquareIndex(c1, r1)];
        return LineInterval(!a.IsEmpty() && !b.IsEmpty(), a.m_number, b.m_number);
    };
    const SquareBounds none{square_bounds::kNoLower, square_bounds::kNoUpper};
    const SquareBounds column =
        row >= 1 && row < kBoardSize - 1 ? line(col, row - 1, col, row + 1) : none;
    const SquareBounds across =
        col >= 1 && col < kBoardSize - 1 ? line(col - 1, row, col + 1, row) : none;
    const SquareBounds bounds = CombineLines(column, across);
    CCell& square = board[SquareIndex(col, row)];
    square.m_lower = bounds.lower;
    square.m_upper = bounds.upper;
}
