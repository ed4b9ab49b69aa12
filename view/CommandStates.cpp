// Reset and Undo availability, read from the match and the undo setting.
#include "CommandStates.h"

#include "CGame.h"

bool IsResetEnabled(const CGame& game) {
    return game.IsMatchRunning() && !game.CanUndo();
}

bool IsUndoEnabled(const CGame& game, int undoSetting) {
    return undoSetting != 0 && game.CanUndo();
}
