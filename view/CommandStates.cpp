// Reset, Undo, Redo and Hint availability, read from the match and the undo setting.
#include "CommandStates.h"

#include "CGame.h"

bool IsResetEnabled(const CGame& game) {
    return game.IsMatchRunning() && !game.CanUndo();
}

bool IsUndoEnabled(const CGame& game, int undoSetting) {
    return undoSetting != 0 && game.CanUndo();
}

bool IsRedoEnabled(const CGame& game, int undoSetting) {
    return undoSetting != 0 && game.CanRedo();
}

bool IsPersonToMove(const CGame& game) {
    return game.IsMatchRunning() && !game.IsBoardFull() && !game.IsComputerTurn();
}
