// The game's computer move: the board is copied into a workspace, searched, the choice returned.
#include "CGame.h"
#include "CThinker.h"

#include <cassert>
#include <memory>

void CGame::ComputerMove(int& number, int& targetX, int& targetY) {
    const Move move = ChooseMove(m_level);
    number = move.number;
    targetX = SquareCentreX(move.col);
    targetY = SquareCentreY(move.row);
}

Move CGame::ChooseMove(int level) {
    assert(m_cells && !IsBoardFull());
    // The workspace is large; it lives on the heap for the one move it serves.
    const auto thinker = std::make_unique<CThinker>(level);
    m_thinker = thinker.get();
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const CCell& square = At(col, row);
            m_thinker->SetCell(col, row, square.m_number, square.m_lower, square.m_upper,
                               !square.IsEmpty());
        }
    }
    const Move choice = m_thinker->Search();
    m_thinker = nullptr;
    return choice;
}
