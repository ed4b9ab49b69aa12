// The bounds of an empty square, from the two neighbours on each of its lines.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"
#include "Tray.h"

#include <algorithm>
#include <array>

using Board = std::array<CCell, kSquareCount>;

// Inline, for the search computes bounds for every square of every line it loads.
namespace square_bounds {

// A line with no bounding pair yet imposes these; they differ from every real bound.
inline constexpr int kNoLower = -1;
inline constexpr int kNoUpper = 999;

// The interval that a line gives from the square's two neighbours on it, when both carry a
// piece; a blocker among them opens the line to every number.
inline void LineInterval(const CCell& a, const CCell& b, int& lower, int& upper) {
    if (a.IsEmpty() || b.IsEmpty())
        return;
    if (a.m_number == 0 || b.m_number == 0) {
        lower = 0;
        upper = kEndMark;
        return;
    }
    lower = std::min(a.m_number, b.m_number);
    upper = std::max(a.m_number, b.m_number);
}

} // namespace square_bounds

// Sets m_lower and m_upper of square (col, row) of board. Only the squares directly on either
// side count, so edge squares lack the line along the edge. With no line both bounds are 0:
// the square is open.
inline void ComputeSquareBounds(Board& board, int col, int row) {
    using namespace square_bounds;
    int lv = kNoLower, uv = kNoUpper, lh = kNoLower, uh = kNoUpper;
    if (row >= 1 && row < kBoardSize - 1)
        LineInterval(board[SquareIndex(col, row - 1)], board[SquareIndex(col, row + 1)], lv, uv);
    if (col >= 1 && col < kBoardSize - 1)
        LineInterval(board[SquareIndex(col - 1, row)], board[SquareIndex(col + 1, row)], lh, uh);
    CCell& square = board[SquareIndex(col, row)];
    // Equal ends mean no interval on either line, or blockers on both, which still admit
    // every number.
    square.m_lower = lv != lh ? std::max(lv, lh) : 0;
    if (uv != uh)
        square.m_upper = std::min(uv, uh);
    else
        square.m_upper = uv == kEndMark ? kEndMark : 0;
}
