// A plain transcription of the search, with heap squares and linked lists, to check against.
#pragma once

#include "CCell.h"
#include "CGame.h"
#include "HistoryEntry.h"
#include "Move.h"

#include <vector>

// Follows the search step by step, rebuilding every square and copying every move as
// it goes; slow, but simple enough to read against the procedure. Tests compare the
// real workspace with it, line by line and score by score.
class CReferenceThinker {
public:
    explicit CReferenceThinker(int level);
    ~CReferenceThinker();
    CReferenceThinker(const CReferenceThinker&) = delete;
    CReferenceThinker& operator=(const CReferenceThinker&) = delete;

    void SetCell(int col, int row, int number, int lower, int upper, bool occupied);
    void Search(int& col, int& row, int& number);
    // The choice for the game's side to move at a level, searched as the game's own is.
    static Move Choose(const CGame& game, int level);

    // The moves of a line slot, first to last.
    std::vector<HistoryEntry> LineMoves(int slot) const;
    // Builds the working board and the tray copy for a line of these moves, which takes the
    // place of the line in the last line slot.
    void LoadMoves(const std::vector<HistoryEntry>& moves);
    const CCell& WorkCell(int col, int row) const { return *m_work[col + 5 * row]; }
    const int* TrayCopy() const { return m_tray; }
    int LineScore(int slot) const { return m_lineScores[slot]; }
    // The first moves recorded by the repetitions of the last search, in their order.
    const std::vector<HistoryEntry>& Tried() const { return m_tried; }
    const std::vector<int>& TriedScores() const { return m_triedScores; }

private:
    static constexpr int kSlots = 512;

    void LoadLine(int slot);
    void ComputeBounds(int col, int row);
    void UpdateBlockers();
    bool CanDrop(int col, int row, int number) const;
    void RemoveFromTray(int number);
    void FreeLine(int slot);
    void ExtendLine(int source, int target, int col, int row, int number, int side);
    void AdoptScratch(int slot);
    int ChooseNumber() const;
    int Evaluate(int slot, int side);
    void SortLines(int count);
    void RunPly(int ply);

    CCell* m_position[25] = {};
    CCell* m_work[25] = {};
    HistoryEntry* m_lines[kSlots] = {};
    HistoryEntry* m_scratch[kSlots] = {};
    int m_tray[26] = {};
    int m_lineScores[kSlots] = {};
    int m_level;
    std::vector<HistoryEntry> m_tried;
    std::vector<int> m_triedScores;
};
