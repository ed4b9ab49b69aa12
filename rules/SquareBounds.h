// The bounds of an empty square, from the two neighbours on each of its lines.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"

#include <array>

using Board = std::array<CCell, kSquareCount>;

// Sets m_lower and m_upper of square (col, row) of board. A line counts only when both of
// its immediate neighbours carry a piece; a blocker among them opens the line to every
// number (0 to 26). With no such line both bounds are 0: the square is open.
void ComputeSquareBounds(Board& board, int col, int row);
