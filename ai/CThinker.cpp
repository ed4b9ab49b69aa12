// The computer opponent's workspace and its look-ahead search.
//
// The search grows candidate lines ply by ply. At every ply each line is replayed on the
// working board, the side to move takes the largest tray number that fits some empty
// square strictly inside its bounds, and every square that accepts that number gives one
// new line; lines branch over squares, never over numbers. At most 512 lines live at a
// time: new lines are made from the best lines first, in slot order and, for one line,
// column by column and top to bottom, and lines that found no room keep their old places
// and scores. After every ply all 512 slots are sorted by score, stably, so among equal
// scores the line made first stays first.
//
// A line that ends with the computer's move scores the computer's numbers less the
// opponent's and less the number the opponent would place next; one that ends with the
// opponent's move compares the two sides' average numbers, the computer's next number
// counted with its own. A line after which nothing fits counts its last number twice,
// as the game counts the number that finishes the board. A line remembers the move that
// follows it when it is scored, so the next ply extends it without replaying it again.
//
// One repetition runs as many plies as the level. The first move of the best line is
// recorded; when the best line scores below 0, or when the tray is nearly empty, the same
// lines are lengthened by another repetition whose plies count from 0 again, so its
// first new moves are marked as the computer's whichever side moved last. Of the
// recorded first moves the highest-scoring, earliest on ties, is played. Every line
// starts with the same number, so repetitions can change only the square.
#include "CThinker.h"

#include "SquareBounds.h"

#include "Tray.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// Below this many lines a range is sorted by insertion; longer ones are merged.
constexpr int kInsertionRange = 16;

bool OnBoard(int col, int row) {
    return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize;
}

constexpr std::uint32_t Bit(int n) {
    return std::uint32_t{1} << n;
}

// The set of numbers n with lower < n < upper.
constexpr std::uint32_t StrictlyBetween(int lower, int upper) {
    lower = std::max(lower, -1);
    upper = std::min(upper, 32);
    if (upper - lower < 2)
        return 0;
    const std::uint32_t below = upper == 32 ? ~std::uint32_t{0} : Bit(upper) - 1;
    return below & ~(Bit(lower + 1) - 1);
}

// The entries of g_tray before its first 0, the end mark included, as a set.
std::uint32_t GameTray() {
    std::uint32_t tray = 0;
    for (int i = 0; i < kTrayCopySlots && g_tray[i] != 0; ++i) {
        assert(g_tray[i] > 0 && g_tray[i] <= kEndMark);
        tray |= Bit(g_tray[i]);
    }
    return tray;
}

} // namespace

CThinker::CThinker(int level) : m_level(level) {
    assert(level >= kMinLevel && level <= kMaxLevel);
    for (int slot = 0; slot < kLineSlots; ++slot) {
        m_lines[slot] = slot;
        m_scratch[slot] = kLineSlots + slot;
    }
}

void CThinker::SetCell(int col, int row, int number, int lower, int upper, bool occupied) {
    assert(OnBoard(col, row));
    CCell& square = m_position[SquareIndex(col, row)];
    square = CCell{};
    square.Init(col, row);
    square.m_lower = lower;
    square.m_upper = upper;
    if (number > 0)
        square.Attach(number);
    else if (occupied)
        square.Attach(0);
    m_gameTray = GameTray();
}

void CThinker::LoadLine(int slot) {
    // The position's squares were built exactly as a rebuilt working square would be.
    m_work = m_position;
    m_tray = m_gameTray;
    const CLine& line = Line(slot);
    for (int i = 0; i < line.Length(); ++i) {
        const LineMove& move = line.Move(i);
        Work(move.col, move.row).Attach(move.number);
        RemoveFromTray(move.number);
    }
    UpdateBlockers();
}

void CThinker::ComputeBounds(int col, int row) {
    ComputeSquareBounds(m_work, col, row);
}

void CThinker::UpdateBlockers() {
    // The game's tray, not the copy: a number the line has placed still keeps a square open.
    const std::uint32_t available = m_gameTray;
    bool closed = false;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            CCell& square = Work(col, row);
            if (!square.IsEmpty())
                continue;
            ComputeBounds(col, row);
            if (square.m_upper == 0 ||
                (StrictlyBetween(square.m_lower, square.m_upper) & available) != 0)
                continue;
            square.Attach(0);
            closed = true;
        }
    }
    // Without a new blocker the board did not change, so every bound is already final.
    if (!closed)
        return;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (WorkCell(col, row).IsEmpty())
                ComputeBounds(col, row);
}

bool CThinker::CanDrop(int col, int row, int number) const {
    assert(OnBoard(col, row));
    const CCell& square = WorkCell(col, row);
    return square.IsEmpty() && square.m_lower <= number && number <= square.m_upper;
}

void CThinker::RemoveFromTray(int number) {
    if (number > 0 && number <= kEndMark)
        m_tray &= ~Bit(number);
}

std::array<int, kTrayCopySlots> CThinker::TrayCopy() const {
    std::array<int, kTrayCopySlots> entries{};
    int count = 0;
    for (int n = 1; n <= kEndMark; ++n)
        if ((m_tray & Bit(n)) != 0)
            entries[count++] = n;
    return entries;
}

void CThinker::RewindLine(int slot) {
    LineAt(slot).Rewind();
}

void CThinker::RewindScratch(int slot) {
    ScratchAt(slot).Rewind();
}

void CThinker::FreeLine(int slot) {
    LineAt(slot).Clear();
}

void CThinker::FreeScratch(int slot) {
    ScratchAt(slot).Clear();
}

void CThinker::ExtendLine(int source, int target, int col, int row, int number, int side) {
    CLine& line = ScratchAt(target);
    line.AppendAll(Line(source));
    line.Append({static_cast<std::int8_t>(col), static_cast<std::int8_t>(row),
                 static_cast<std::int8_t>(number), static_cast<std::int8_t>(side)});
}

void CThinker::AdoptScratch(int slot) {
    LineAt(slot).AppendAll(Scratch(slot));
    FreeScratch(slot);
}

int CThinker::ChooseNumber() const {
    // The largest tray number that lies strictly inside the bounds of some empty square.
    std::uint32_t fitting = 0;
    for (const CCell& square : m_work)
        if (square.IsEmpty())
            fitting |= StrictlyBetween(square.m_lower, square.m_upper);
    fitting &= m_tray;
    return fitting == 0 ? 0 : std::bit_width(fitting) - 1;
}

int CThinker::Evaluate(int slot, int side) {
    const CLine& line = Line(slot);
    assert(!line.IsEmpty());
    int sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int i = 0; i < line.Length(); ++i) {
        const LineMove& move = line.Move(i);
        assert(move.player == 0 || move.player == 1);
        sum[move.player] += move.number;
        ++count[move.player];
    }
    const LineMove& last = line.Move(line.Length() - 1);
    LoadLine(slot);
    // The next ply will extend this line with exactly this move, so the line keeps it.
    const Continuation after = NextMove();
    LineAt(slot).SetNext(after);
    const int next = after.number;
    // With nothing left to place, the last number stands in for the board's finishing double.
    if (next == 0)
        sum[last.player] += last.number;
    if (side == 0)
        return sum[0] - next - sum[1];
    assert(count[1] > 0);
    return (sum[0] + next) / (count[0] + 1) - sum[1] / count[1];
}

void CThinker::SortLines(int count) {
    assert(count >= 0 && count <= kLineSlots);
    SortRange(0, count);
}

// A stable sort, highest score first: it gives the order of an insertion sort in which a
// line moves ahead only past strictly lower scores, at a fraction of its moves.
void CThinker::SortRange(int begin, int end) {
    if (end - begin <= kInsertionRange) {
        for (int i = begin + 1; i < end; ++i) {
            const int line = m_lines[i];
            const int score = m_lineScores[i];
            int j = i;
            for (; j > begin && m_lineScores[j - 1] < score; --j) {
                m_lines[j] = m_lines[j - 1];
                m_lineScores[j] = m_lineScores[j - 1];
            }
            m_lines[j] = line;
            m_lineScores[j] = score;
        }
        return;
    }
    const int middle = begin + (end - begin) / 2;
    SortRange(begin, middle);
    SortRange(middle, end);
    if (m_lineScores[middle - 1] >= m_lineScores[middle])
        return;
    const int leftCount = middle - begin;
    std::copy_n(&m_lines[begin], leftCount, m_sortLines.begin());
    std::copy_n(&m_lineScores[begin], leftCount, m_sortScores.begin());
    int left = 0;
    int right = middle;
    int out = begin;
    // On equal scores the left line, made earlier, goes first.
    while (left < leftCount && right < end) {
        if (m_sortScores[left] >= m_lineScores[right]) {
            m_lines[out] = m_sortLines[left];
            m_lineScores[out++] = m_sortScores[left++];
        } else {
            m_lines[out] = m_lines[right];
            m_lineScores[out++] = m_lineScores[right++];
        }
    }
    for (; left < leftCount; ++left, ++out) {
        m_lines[out] = m_sortLines[left];
        m_lineScores[out] = m_sortScores[left];
    }
}

Continuation CThinker::NextMove() const {
    Continuation next{ChooseNumber(), 0};
    if (next.number == 0)
        return next;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (CanDrop(col, row, next.number))
                next.squares |= Bit(SquareBit(col, row));
    return next;
}

Continuation CThinker::NextMoveAfter(int slot) {
    // A line scored at the ply before knows its next move; replaying it would find the same.
    if (Line(slot).KnowsNext())
        return Line(slot).Next();
    LoadLine(slot);
    const Continuation next = NextMove();
    LineAt(slot).SetNext(next);
    return next;
}

void CThinker::RunPly(int ply) {
    const int side = ply % 2;
    int made = 0;
    // An empty source slot stands for the position itself.
    for (int source = 0; source < kLineSlots && made < kLineSlots; ++source) {
        const Continuation next = NextMoveAfter(source);
        // The squares' bits run column by column, top to bottom within a column.
        for (std::uint32_t squares = next.squares; squares != 0 && made < kLineSlots;
             squares &= squares - 1) {
            const int bit = std::countr_zero(squares);
            ExtendLine(source, made++, bit / kBoardSize, bit % kBoardSize, next.number, side);
        }
    }
    // Slots from made on keep the lines and scores they had.
    for (int slot = 0; slot < made; ++slot) {
        FreeLine(slot);
        AdoptScratch(slot);
        m_lineScores[slot] = Evaluate(slot, side);
    }
    SortLines(kLineSlots);
}

Move CThinker::Search() {
    const int trayCount = TrayCount();
    m_triedCount = 0;
    for (;;) {
        for (int ply = 0; ply < m_level; ++ply)
            RunPly(ply);
        assert(!Line(0).IsEmpty() && "the side to move always has a move");
        RewindLine(0);
        m_tried[m_triedCount] = Line(0).Current();
        const int score = m_triedScores[m_triedCount] = m_lineScores[0];
        ++m_triedCount;
        if (score >= 0 && trayCount > m_level)
            break;
        if (m_triedCount >= trayCount)
            break;
    }
    // The move a stable sort by score, highest first, would put first.
    const auto scores = m_triedScores.begin();
    const LineMove& best = m_tried[std::max_element(scores, scores + m_triedCount) - scores];
    return {best.col, best.row, best.number};
}
