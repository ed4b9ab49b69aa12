// One recorded move; the game's undo stack and the search's candidate lines both use it.
#pragma once

struct HistoryEntry {
    int col = 0;
    int row = 0;
    int number = 0;
    int player = 0;
    HistoryEntry* older = nullptr;
    HistoryEntry* newer = nullptr;
};
