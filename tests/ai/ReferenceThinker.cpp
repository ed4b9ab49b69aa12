// A plain transcription of the search, with heap squares and linked lists, to check against.
#include "ReferenceThinker.h"

#include "PositionCopy.h"

#include "Tray.h"

#include <algorithm>

namespace {

// A slot may refer to any entry of its line, so walks along the line rewind with this first. An
// empty line gives null.
HistoryEntry* First(HistoryEntry* entry) {
    while (entry && entry->older)
        entry = entry->older;
    return entry;
}

HistoryEntry* Last(HistoryEntry* entry) {
    while (entry && entry->newer)
        entry = entry->newer;
    return entry;
}

// Appends a copy of one move to the line whose slot is given; the slot refers to the copy.
void Append(HistoryEntry*& slot, const HistoryEntry& move) {
    // The copy goes after the newest entry even if the slot refers to an earlier one.
    HistoryEntry* last = Last(slot);
    auto* entry = new HistoryEntry{move.col, move.row, move.number, move.player, last, nullptr};
    if (last)
        last->newer = entry;
    slot = entry;
}

// Rewinds before deleting, as entries older than the slot's would otherwise be lost. The slot ends
// null, ready for Append.
void DeleteLine(HistoryEntry*& slot) {
    HistoryEntry* entry = First(slot);
    while (entry) {
        HistoryEntry* next = entry->newer;
        delete entry;
        entry = next;
    }
    slot = nullptr;
}

// The caller owns the square. A positive number makes a numbered piece, occupied with number 0
// makes a blocker, and anything else stays empty.
CCell* NewSquare(int col, int row, int number, int lower, int upper, bool occupied) {
    auto* square = new CCell;
    square->Init(col, row);
    square->m_lower = lower;
    square->m_upper = upper;
    if (number > 0)
        square->Attach(number);
    else if (occupied)
        square->Attach(0);
    return square;
}

} // namespace

CReferenceThinker::CReferenceThinker(int level) : m_level(level) {}

CReferenceThinker::~CReferenceThinker() {
    for (int i = 0; i < 25; ++i) {
        delete m_position[i];
        delete m_work[i];
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        DeleteLine(m_lines[slot]);
        DeleteLine(m_scratch[slot]);
    }
}

void CReferenceThinker::SetCell(int col, int row, int number, int lower, int upper, bool occupied) {
    // Squares are stored row by row: column 3, row 2 is index 13. The old square is deleted, so a
    // position can be set again over another.
    delete m_position[col + 5 * row];
    m_position[col + 5 * row] = NewSquare(col, row, number, lower, upper, occupied);
}

// Rebuilds the work board and tray from the position, then replays the slot's moves from the
// oldest. An empty line loads the bare position. The slot is left on its newest move.
void CReferenceThinker::LoadLine(int slot) {
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            const CCell* from = m_position[col + 5 * row];
            delete m_work[col + 5 * row];
            m_work[col + 5 * row] =
                NewSquare(col, row, from->m_number, from->m_lower, from->m_upper, !from->IsEmpty());
        }
    }
    std::copy(g_tray, g_tray + 26, m_tray);
    m_lines[slot] = First(m_lines[slot]);
    for (HistoryEntry* move = m_lines[slot]; move; move = move->newer) {
        m_work[move->col + 5 * move->row]->Attach(move->number);
        RemoveFromTray(move->number);
        m_lines[slot] = move;
    }
    // Blockers are worked out once, after the last move, not between moves.
    UpdateBlockers();
}

// Bounds come from opposite neighbours, and only when both are occupied. With 4 and 18 above and
// below and 9 and 22 at the sides, the lower bound is max(4, 9) = 9 and the upper min(18, 22) =
// 18. A pair with no limits has -1 and 999, so the other pair decides; if neither limits, both
// bounds stay 0.
void CReferenceThinker::ComputeBounds(int col, int row) {
    CCell* square = m_work[col + 5 * row];
    square->m_lower = 0;
    square->m_upper = 0;
    auto line = [this](int c0, int r0, int c1, int r1, int& lower, int& upper) {
        lower = -1;
        upper = 999;
        const CCell* a = m_work[c0 + 5 * r0];
        const CCell* b = m_work[c1 + 5 * r1];
        if (a->IsEmpty() || b->IsEmpty())
            return;
        // A blocker in the pair lifts its limits: strictly between 0 and 26 lies every number from
        // 1 to 25.
        if (a->m_number == 0 || b->m_number == 0) {
            lower = 0;
            upper = 26;
        } else {
            lower = std::min(a->m_number, b->m_number);
            upper = std::max(a->m_number, b->m_number);
        }
    };
    int lv = -1, uv = 999, lh = -1, uh = 999;
    if (row >= 1 && row <= 3)
        line(col, row - 1, col, row + 1, lv, uv);
    if (col >= 1 && col <= 3)
        line(col - 1, row, col + 1, row, lh, uh);
    if (lv != lh)
        square->m_lower = std::max(lv, lh);
    if (uv != uh)
        square->m_upper = std::min(uv, uh);
    else if (uv == 26)
        square->m_upper = 26;
}

// Fills each bounded square that no number fits with a blocker. The numbers come from g_tray, not
// m_tray, so those the line has placed still count.
void CReferenceThinker::UpdateBlockers() {
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            CCell* square = m_work[col + 5 * row];
            if (!square->IsEmpty())
                continue;
            ComputeBounds(col, row);
            // An upper bound of 0 means no complete pair of neighbours; such a square stays empty
            // and is not blocked.
            if (square->m_upper == 0)
                continue;
            bool fits = false;
            for (int t : g_tray)
                fits = fits || (square->m_lower < t && t < square->m_upper);
            if (!fits)
                square->Attach(0);
        }
    }
    // A new blocker changes the bounds of squares already passed: one at column 2, row 1 affects
    // column 1, row 1. This second pass refreshes bounds without adding blockers.
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            if (m_work[col + 5 * row]->IsEmpty())
                ComputeBounds(col, row);
}

// Squares without a complete pair have an upper bound of 0 and so refuse every positive number.
bool CReferenceThinker::CanDrop(int col, int row, int number) const {
    const CCell* square = m_work[col + 5 * row];
    return square->IsEmpty() && square->m_lower <= number && number <= square->m_upper;
}

void CReferenceThinker::RemoveFromTray(int number) {
    int i = 0;
    while (i < 26 && m_tray[i] != 0 && m_tray[i] != number)
        ++i;
    if (i == 26 || m_tray[i] == 0)
        return;
    // Closes the gap so that the zeros stay at the end: 3, 5, 7 without 5 becomes 3, 7. A number
    // not in the tray has already returned above.
    for (; i < 25 && m_tray[i] != 0; ++i)
        m_tray[i] = m_tray[i + 1];
    if (i == 25)
        m_tray[25] = 0;
}

void CReferenceThinker::FreeLine(int slot) {
    DeleteLine(m_lines[slot]);
}

// Builds the longer line in scratch and leaves the source's moves as they are, because one source
// may be extended many times. The target's scratch must be empty, as AdoptScratch leaves it.
void CReferenceThinker::ExtendLine(int source, int target, int col, int row, int number, int side) {
    m_lines[source] = First(m_lines[source]);
    for (HistoryEntry* move = m_lines[source]; move; move = move->newer) {
        Append(m_scratch[target], *move);
        m_lines[source] = move;
    }
    Append(m_scratch[target], HistoryEntry{col, row, number, side, nullptr, nullptr});
}

// Appends to the slot, so FreeLine has to empty it first, or the old line would stay in front of
// the new one.
void CReferenceThinker::AdoptScratch(int slot) {
    HistoryEntry* move = First(m_scratch[slot]);
    while (move) {
        Append(m_lines[slot], *move);
        HistoryEntry* next = move->newer;
        delete move;
        move = next;
    }
    m_scratch[slot] = nullptr;
}

// Takes the first number, from the tray's last entry backwards, that lies strictly within some
// empty square's bounds; 0 if none does.
int CReferenceThinker::ChooseNumber() const {
    int last = 25;
    while (last >= 0 && m_tray[last] == 0)
        --last;
    for (int i = last; i >= 0; --i)
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row) {
                const CCell* square = m_work[col + 5 * row];
                if (square->IsEmpty() && square->m_lower < m_tray[i] && m_tray[i] < square->m_upper)
                    return m_tray[i];
            }
    return 0;
}

// Scores a line by the numbers each side placed and the number the next move would use. For side
// 0, a line of 20 with 15 next gives 20 - 15 - 0 = 5. For side 1, 20 then 15 with 18 next gives
// (20 + 18) / 2 - 15 / 1 = 4, in whole-number division. RunPly has just added a move of the given
// side, so count1 is not 0 there.
int CReferenceThinker::Evaluate(int slot, int side) {
    int sum0 = 0, count0 = 0, sum1 = 0, count1 = 0, lastNumber = 0, lastPlayer = 0;
    m_lines[slot] = First(m_lines[slot]);
    for (HistoryEntry* move = m_lines[slot]; move; move = move->newer) {
        if (move->player == 0) {
            sum0 += move->number;
            ++count0;
        } else {
            sum1 += move->number;
            ++count1;
        }
        lastNumber = move->number;
        lastPlayer = move->player;
        m_lines[slot] = move;
    }
    // ChooseNumber reads the work board and tray, so the line must be loaded first.
    LoadLine(slot);
    const int next = ChooseNumber();
    // When nothing can follow, the last number counts twice for the side that placed it.
    if (next == 0)
        (lastPlayer == 0 ? sum0 : sum1) += lastNumber;
    if (side == 0)
        return sum0 - next - sum1;
    return (sum0 + next) / (count0 + 1) - sum1 / count1;
}

// Highest score first. The strict comparison keeps equal lines in their order, which decides the
// line in slot 0 and so the move.
void CReferenceThinker::SortLines(int count) {
    for (int i = 1; i < count; ++i) {
        HistoryEntry* line = m_lines[i];
        const int score = m_lineScores[i];
        int j = i - 1;
        while (j >= 0 && m_lineScores[j] < score) {
            m_lines[j + 1] = m_lines[j];
            m_lineScores[j + 1] = m_lineScores[j];
            --j;
        }
        m_lines[j + 1] = line;
        m_lineScores[j + 1] = score;
    }
}

void CReferenceThinker::RunPly(int ply) {
    int k = 0;
    // All extensions go to scratch before any slot is replaced, since later sources still need
    // their old lines. Empty slots load the bare position, so on a first ply each offers the same
    // moves again until the slots are full.
    for (int j = 0; j < kSlots && k < kSlots; ++j) {
        LoadLine(j);
        const int n = ChooseNumber();
        if (n == 0)
            continue;
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row)
                if (CanDrop(col, row, n) && k < kSlots) {
                    ExtendLine(j, k, col, row, n, ply % 2);
                    ++k;
                }
    }
    for (int l = 0; l < k; ++l) {
        FreeLine(l);
        AdoptScratch(l);
        m_lineScores[l] = Evaluate(l, ply % 2);
    }
    // Sorts all slots, not just the k new lines: the others keep their old lines and scores and
    // compete with them.
    SortLines(kSlots);
}

// Needs a position with a move to make, because slot 0 must hold a line after the plies.
void CReferenceThinker::Search(int& col, int& row, int& number) {
    int n = 0;
    for (int t : g_tray)
        n += t != 0;
    std::vector<HistoryEntry*> tried;
    std::vector<int> scores;
    // The slots are not cleared between repetitions, so each one goes on from the lines the last
    // one left.
    for (int i = 0;;) {
        for (int p = 0; p < m_level; ++p)
            RunPly(p);
        m_lines[0] = First(m_lines[0]);
        const HistoryEntry* first = m_lines[0];
        tried.push_back(new HistoryEntry{first->col, first->row, first->number, first->player,
                                         nullptr, nullptr});
        scores.push_back(m_lineScores[0]);
        ++i;
        // At level 2 with five entries, a score of 0 or more ends the search at once; with two
        // entries both repetitions run whatever the score.
        if (scores.back() >= 0 && n > m_level)
            break;
        if (i == n)
            break;
    }
    // Kept in the order run, before the sort below, so that a comparison can go repetition by
    // repetition.
    m_tried.clear();
    m_triedScores = scores;
    for (const HistoryEntry* move : tried)
        m_tried.push_back(*move);
    for (std::size_t i = 1; i < tried.size(); ++i) {
        HistoryEntry* move = tried[i];
        const int score = scores[i];
        std::size_t j = i;
        // Equal scores do not swap, so the earliest repetition wins a tie: of -3, -3, -5 the first
        // is chosen.
        while (j > 0 && scores[j - 1] < score) {
            tried[j] = tried[j - 1];
            scores[j] = scores[j - 1];
            --j;
        }
        tried[j] = move;
        scores[j] = score;
    }
    col = tried[0]->col;
    row = tried[0]->row;
    number = tried[0]->number;
    for (HistoryEntry* move : tried)
        delete move;
}

std::vector<HistoryEntry> CReferenceThinker::LineMoves(int slot) const {
    std::vector<HistoryEntry> moves;
    for (const HistoryEntry* move = First(m_lines[slot]); move; move = move->newer)
        moves.push_back(
            HistoryEntry{move->col, move->row, move->number, move->player, nullptr, nullptr});
    return moves;
}

// Borrows the last slot and discards its line, so read that line before calling this.
void CReferenceThinker::LoadMoves(const std::vector<HistoryEntry>& moves) {
    const int slot = kSlots - 1;
    FreeLine(slot);
    for (const HistoryEntry& move : moves)
        Append(m_lines[slot], move);
    LoadLine(slot);
}

// The search takes its numbers from the global g_tray, which must hold this game's tray.
Move CReferenceThinker::Choose(const CGame& game, int level) {
    CReferenceThinker thinker(level);
    CopyPosition(game, thinker);
    Move choice;
    thinker.Search(choice.col, choice.row, choice.number);
    return choice;
}
