// The bounds of an empty square, from the two neighbours on each of its lines.
#include "SquareBounds.h"

#include "Tray.h"

#include <algorithm>

namespace {

// A line with no bounding pair yet imposes these; they differ from every real bound.
constexpr int kNoLower = -1;
constexpr int kNoUpper = 999;

bool OnBoard(int col, int row) {
    return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize;
}

void LineInterval(const Board& board, int col, int row, int dc, int dr, int& lower, int& upper) {
    lower = kNoLower;
    upper = kNoUpper;
    const int c0 = col - dc, r0 = row - dr, c1 = col + dc, r1 = row + dr;
    if (!OnBoard(c0, r0) || !OnBoard(c1, r1))
        return;
    const CCell& a = board[SquareIndex(c0, r0)];
    const CCell& b = board[SquareIndex(c1, r1)];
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

} // namespace

void ComputeSquareBounds(Board& board, int col, int row) {
    int lv, uv, lh, uh;
    LineInterval(board, col, row, 0, 1, lv, uv);
    LineInterval(board, col, row, 1, 0, lh, uh);
    CCell& square = board[SquareIndex(col, row)];
    // Equal ends can only be "no interval" on both lines (or 0 from blockers on both),
    // which leave the bound at 0; two blocker lines still admit every number.
    square.m_lower = lv != lh ? std::max(lv, lh) : 0;
    if (uv != uh)
        square.m_upper = std::min(uv, uh);
    else
        square.m_upper = uv == kEndMark ? kEndMark : 0;
}
