// When the game commands are offered: the rules behind the menu's and the toolbar's enabled states.
#pragma once

class CGame;

// Reset is offered while a match is set up and nothing of the round can be taken back.
bool IsResetEnabled(const CGame& game);
// Undo is offered when the undo setting is on and the round's history allows it.
bool IsUndoEnabled(const CGame& game, int undoSetting);
// Redo is offered under the same setting, while something undone can be put back.
bool IsRedoEnabled(const CGame& game, int undoSetting);
// A round is in play and a person is to move: a hint is offered, and the keyboard plays.
bool IsPersonToMove(const CGame& game);
