// The game's computer move: the board is copied into a searcher, searched, the choice returned.
#include "CGame.h"
#include "CMasterSearch.h"
#include "CThinker.h"
#include "PositionCopy.h"

#include <cassert>
#include <memory>

void CGame::ComputerMove(int& number, int& targetX, int& targetY) {
    const Move move = ChooseMove(m_level);
    number = move.number;
    targetX = SquareCentreX(move.col);
    targetY = SquareCentreY(move.row);
}

Move CGame::ChooseMove(int level) {
    assert(m_cells && !IsBoardFull() && IsComputerLevel(level));
    // Either searcher is large; it lives on the heap for the one move it serves.
    if (level == kMasterLevel) {
        const auto master = std::make_unique<CMasterSearch>();
        CopyMatch(*this, *master);
        return master->Search();
    }
    const auto thinker = std::make_unique<CThinker>(level);
    m_thinker = thinker.get();
    CopyPosition(*this, *m_thinker);
    const Move choice = m_thinker->Search();
    m_thinker = nullptr;
    return choice;
}
