// Copies the game's board into a search workspace, square by square, as the computer's move does.
#pragma once

#include "BoardGeometry.h"
#include "CGame.h"

// Column by column, top to bottom within a column: each square's number, bounds and whether
// a piece stands on it. Serves the workspace and the plain transcription the tests hold.
template <typename Thinker> void CopyPosition(const CGame& game, Thinker& thinker) {
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const CCell& square = *game.Cell(col, row);
            thinker.SetCell(col, row, square.m_number, square.m_lower, square.m_upper,
                            !square.IsEmpty());
        }
}
