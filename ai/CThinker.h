// The computer opponent's workspace: the position, a working board, the lines and the search.
#pragma once

#include "CCell.h"
#include "CLine.h"
#include "CWorkBoard.h"
#include "MatchLimits.h"
#include "Move.h"
#include "Tray.h"

#include <array>
#include <cstdint>
#include <type_traits>

inline constexpr int kLineSlots = 512;

// The pool's lines are made when taken, so building a workspace writes none of them.
static_assert(std::is_trivially_default_constructible_v<CLine>);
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
    CCell PositionCell(int col, int row) const;
    CCell WorkCell(int col, int row) const;
    const CWorkBoard& WorkBoard() const { return m_pool[m_loaded].Board(); }
    // The tray copy in the tray's own form: ascending, then the end mark, then zeros.
    std::array<int, kTrayCopySlots> TrayCopy() const;
    const CLine& Line(int slot) const { return m_pool[m_lines[slot].line]; }
    const CLine& Scratch(int slot) const { return m_pool[m_scratch[slot].line]; }
    // The move a slot refers to: the newest after an append, the first after a rewind.
    const LineMove& LineCurrent(int slot) const { return Line(slot).Move(m_lines[slot].current); }
    const LineMove& ScratchCurrent(int slot) const {
        return Scratch(slot).Move(m_scratch[slot].current);
    }
    int LineScore(int slot) const { return m_lineScores[slot]; }
    // The first moves of the best lines, one per repetition of the last search, in order.
    int TriedCount() const { return m_triedCount; }
    const LineMove& Tried(int index) const { return m_tried[index]; }
    int TriedScore(int index) const { return m_triedScores[index]; }
    // The work of the last search: the plies it ran and the lines it scored.
    int PliesRun() const { return m_pliesRun; }
    int LinesScored() const { return m_linesScored; }

private:
    // A slot refers to one line of the pool, and to one move of it.
    struct SlotRef {
        std::uint16_t line;
        std::uint16_t current;
    };
    // Slots that hold the same moves share one line of the pool. The pool holds the line
    // of no moves, which every empty slot refers to, room for a distinct line in every
    // line slot, every scratch slot and every slot as the last repetition left them, and
    // one spare, for a line joined from two others before they go.
    static constexpr int kEmptyLine = 0;
    static constexpr int kPoolLines = 1 + 3 * kLineSlots + 1;
    // No score goes beyond this either way: a line's numbers, the last one twice, and
    // the next number add up to less.
    static constexpr int kScoreLimit = (kMaxLineMoves + 2) * (kEndMark - 1);

    CLine& LineAt(int slot) { return m_pool[m_lines[slot].line]; }
    CLine& Loaded() { return m_pool[m_loaded]; }
    const CLine& Loaded() const { return m_pool[m_loaded]; }

    // A line taken from the pool; when none is left, the lines no slot refers to go back.
    int NewLine();
    void CollectLines();
    // A reference to a line's newest move, as appending leaves a slot.
    SlotRef NewestOf(int line) const;
    // The new line's board and tray copy from those of the line it extends by one move.
    void CarryBoard(const CLine& from, const LineMove& move, CLine& line) const;

    // Evaluate for a line not scored yet.
    int Score(int slot, int side);
    // The move after the working board's line: ChooseNumber and the squares that accept it.
    Continuation NextMove() const;
    // The move after a line slot's line, loading it only when the line does not know it.
    Continuation NextMoveAfter(int slot);
    // One ply of a repetition.
    void RunPly(int ply);
    // True when the slots hold the lines and scores the last repetition left them.
    bool SlotsAsBefore() const;
    void RememberSlots();

    CWorkBoard m_position;
    // The game's tray as a set, taken with the position: the workspace lives within one
    // computer move, during which the tray does not change.
    std::uint32_t m_gameTray = 0;
    // The working board and the tray copy are those of the line loaded last.
    int m_loaded = kEmptyLine;
    std::array<SlotRef, kLineSlots> m_lines;
    std::array<SlotRef, kLineSlots> m_scratch;
    std::array<int, kLineSlots> m_lineScores;
    int m_level;

    // One per repetition: never more than the tray's entries.
    std::array<LineMove, kTrayCopySlots> m_tried;
    std::array<int, kTrayCopySlots> m_triedScores;
    int m_triedCount = 0;
    int m_pliesRun = 0;
    int m_linesScored = 0;
    // The line slots and scores as the last repetition left them.
    std::array<SlotRef, kLineSlots> m_previousLines;
    std::array<int, kLineSlots> m_previousScores;

    // The pool: lines are taken from the unused ones, then from those given back.
    std::array<CLine, kPoolLines> m_pool;
    std::array<std::uint16_t, kPoolLines> m_free;
    int m_freeCount = 0;
    int m_unusedFrom = kEmptyLine + 1;
    std::array<int, kPoolLines> m_marks;
    int m_collections = 0;
    // Which ply extended a line last, and the scratch slots of the new lines it made.
    std::array<int, kPoolLines> m_extendedInPly;
    std::array<std::uint16_t, kPoolLines> m_firstExtension;
    std::array<std::uint16_t, kPoolLines> m_extensionCount;
    int m_plyCount = 0;

    // Room for SortLines: where each run of equal scores starts, a count per score, and
    // the slots in their new order.
    std::array<std::uint16_t, kLineSlots + 1> m_runStarts;
    std::array<std::uint16_t, 2 * kScoreLimit + 1> m_scoreCounts;
    std::array<SlotRef, kLineSlots> m_sortedLines;
    std::array<int, kLineSlots> m_sortedScores;
};
