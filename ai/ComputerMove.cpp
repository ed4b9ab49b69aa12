// The game's computer move: the board is copied into a workspace, searched, the choice returned.
#include "CGame.h"
#include "CThinker.h"

#include <cassert>
#include <memory>

void CGame::ComputerMove(int& number, int& targetX, int& targetY) {
    ComputerMove(m_level, number, targetX, targetY);
}

void CGame::ComputerMove(int level, int& number, int& targetX, int& targetY) {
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
    int col = 0;
    int row = 0;
    m_thinker->Search(col, row, number);
    m_thinker = nullptr;
    targetX = SquareCentreX(col);
    targetY = SquareCentreY(row);
}
