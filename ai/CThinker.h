// The computer opponent's workspace: the position, a working board, the lines and the search.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"
#include "CLine.h"
#include "MatchLimits.h"
#include "Move.h"

#include <array>
#include <cstdint>

inline constexpr int kLineSlots = 512;
// The tray copy: the 25 numbers and the end mark.
inline constexpr int kTrayCopySlots = 26;

class CThinker {
public:
    explicit CThinker(int level);
    CThinker(const CThinker&) = delete;
    CThinker& operator=(const CThinker&) = delete;

    // The position: called once for each of the 25 squares before anything else.
    void SetCell(int col, int row, int number, int lower, int upper, bool occupied);

    // The working board: the position with the line of one line slot replayed on it.
    void LoadLine(int slot);
    void ComputeBounds(int col, int row);
    void UpdateBlockers();
    bool CanDrop(int col, int row, int number) const;
    void RemoveFromTray(int number);

    // The lines.
    void RewindLine(int slot);
    void RewindScratch(int slot);
    void FreeLine(int slot);
    void FreeScratch(int slot);
    void ExtendLine(int source, int target, int col, int row, int number, int side);
    void AdoptScratch(int slot);

    // The search.
    int ChooseNumber() const;
    int Evaluate(int slot, int side);
    void SortLines(int count);
    // The chosen square and number for the side to move at the position.
    Move Search();

    // Readers of the workspace's state.
    const CCell& PositionCell(int col, int row) const { return m_position[SquareIndex(col, row)]; }
    const CCell& WorkCell(int col, int row) const { return m_work[SquareIndex(col, row)]; }
    // The tray copy in the tray's own form: ascending, then the end mark, then zeros.
    std::array<int, kTrayCopySlots> TrayCopy() const;
    const CLine& Line(int slot) const { return m_pool[m_lines[slot]]; }
    const CLine& Scratch(int slot) const { return m_pool[m_scratch[slot]]; }
    int LineScore(int slot) const { return m_lineScores[slot]; }
    // The first moves of the best lines, one per repetition of the last search, in order.
    int TriedCount() const { return m_triedCount; }
    const LineMove& Tried(int index) const { return m_tried[index]; }
    int TriedScore(int index) const { return m_triedScores[index]; }

private:
    // Line and scratch slots refer to lines of the pool by index, so a sort or an
    // adoption moves indices, and no line is ever allocated during the search.
    CLine& LineAt(int slot) { return m_pool[m_lines[slot]]; }
    CLine& ScratchAt(int slot) { return m_pool[m_scratch[slot]]; }
    CCell& Work(int col, int row) { return m_work[SquareIndex(col, row)]; }
    // The move after the working board's line: ChooseNumber and the squares that accept it.
    Continuation NextMove() const;
    // The move after a line slot's line, loading it only when the line does not know it.
    Continuation NextMoveAfter(int slot);
    void RunPly(int ply);
    void SortRange(int begin, int end);

    std::array<CCell, kSquareCount> m_position;
    std::array<CCell, kSquareCount> m_work;
    std::array<int, kLineSlots> m_lines;
    std::array<int, kLineSlots> m_scratch;
    // The tray copy as a set: bit n stands for number n, bit 26 for the end mark.
    std::uint32_t m_tray = 0;
    // The game's tray as a set, taken with the position: the workspace lives within one
    // computer move, during which the tray does not change.
    std::uint32_t m_gameTray = 0;
    std::array<int, kLineSlots> m_lineScores;
    int m_level;

    // One per repetition: never more than the tray's entries.
    std::array<LineMove, kTrayCopySlots> m_tried;
    std::array<int, kTrayCopySlots> m_triedScores;
    int m_triedCount = 0;

    std::array<CLine, 2 * kLineSlots> m_pool;
    // Room for merging during SortLines.
    std::array<int, kLineSlots> m_sortLines;
    std::array<int, kLineSlots> m_sortScores;
};
