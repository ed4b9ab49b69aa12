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
// as the game counts the number that finishes the board.
//
// One repetition runs as many plies as the level. The first move of the best line is
// recorded; when the best line scores below 0, or when the tray is nearly empty, the same
// lines are lengthened by another repetition whose plies count from 0 again, so its
// first new moves are marked as the computer's whichever side moved last. Of the
// recorded first moves the highest-scoring, earliest on ties, is played. Every line
// starts with the same number, so repetitions can change only the square.
//
// What makes it quick, without changing a single line or score. The slots hold many
// copies of few lines: at the first ply every slot starts from the position, and later
// the copies of the best line stand first and are extended first. Slots that hold the
// same moves share one line of the pool, so a copy's new lines are those its first copy
// made, shared again, and each distinct line is replayed and scored once per ply. A line
// carries its board, tray copy and each side's sums, made from its source's by one move,
// so loading it rebuilds nothing; the board keeps bytes and bit sets, and what fits each
// square. And once a ply makes no new line, no later ply can: every line then ends where
// nothing fits, the slots stay as they are, and the remaining plies are skipped; the
// repetitions still record their (unchanged) best first moves.
#include "CThinker.h"

#include "Tray.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace {

bool OnBoard(int col, int row) {
    return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize;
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

CCell CellOf(const CWorkBoard& board, int col, int row) {
    const int square = SquareBit(col, row);
    CCell cell;
    cell.Init(col, row);
    cell.m_lower = board.Lower(square);
    cell.m_upper = board.Upper(square);
    if (!board.IsEmpty(square))
        cell.Attach(board.Number(square));
    return cell;
}

} // namespace

CThinker::CThinker(int level) : m_level(level) {
    assert(level >= kMinLevel && level <= kMaxLevel);
    m_position.Clear();
    m_pool[kEmptyLine].Clear();
    m_pool[kEmptyLine].Board().Clear();
    m_pool[kEmptyLine].Tray() = 0;
    m_extendedInPly[kEmptyLine] = -1;
    m_lines.fill({kEmptyLine, 0});
    m_scratch.fill({kEmptyLine, 0});
    m_lineScores.fill(0);
}

void CThinker::SetCell(int col, int row, int number, int lower, int upper, bool occupied) {
    assert(OnBoard(col, row));
    m_position.SetSquare(SquareBit(col, row), number, lower, upper, occupied);
    m_gameTray = GameTray();
    // The line of no moves stands for the position, and learns it afresh.
    m_pool[kEmptyLine].Clear();
}

void CThinker::LoadLine(int slot) {
    m_loaded = m_lines[slot].line;
    CLine& line = Loaded();
    // A line made by a ply carries its board from the line it extends.
    if (line.KnowsBoard())
        return;
    line.Board() = m_position;
    line.Tray() = m_gameTray;
    for (int i = 0; i < line.Length(); ++i) {
        const LineMove& move = line.Move(i);
        const int square = SquareBit(move.col, move.row);
        if (line.Board().IsEmpty(square))
            line.Board().Attach(square, move.number);
        RemoveFromTray(move.number);
    }
    UpdateBlockers();
    line.SetBoardKnown();
}

void CThinker::ComputeBounds(int col, int row) {
    assert(OnBoard(col, row));
    Loaded().Board().ComputeBounds(SquareBit(col, row));
}

void CThinker::UpdateBlockers() {
    // The game's tray, not the copy: a number the line has placed still keeps a square open.
    Loaded().Board().UpdateBlockers(m_gameTray);
}

bool CThinker::CanDrop(int col, int row, int number) const {
    assert(OnBoard(col, row));
    return WorkBoard().CanDrop(SquareBit(col, row), number);
}

void CThinker::RemoveFromTray(int number) {
    if (number > 0 && number <= kEndMark)
        Loaded().Tray() &= ~Bit(number);
}

CCell CThinker::PositionCell(int col, int row) const {
    assert(OnBoard(col, row));
    return CellOf(m_position, col, row);
}

CCell CThinker::WorkCell(int col, int row) const {
    assert(OnBoard(col, row));
    return CellOf(WorkBoard(), col, row);
}

std::array<int, kTrayCopySlots> CThinker::TrayCopy() const {
    std::array<int, kTrayCopySlots> entries{};
    int count = 0;
    for (int n = 1; n <= kEndMark; ++n)
        if ((Loaded().Tray() & Bit(n)) != 0)
            entries[count++] = n;
    return entries;
}

void CThinker::RewindLine(int slot) {
    m_lines[slot].current = 0;
}

void CThinker::RewindScratch(int slot) {
    m_scratch[slot].current = 0;
}

void CThinker::FreeLine(int slot) {
    SetLine(slot, kEmptyLine);
}

void CThinker::FreeScratch(int slot) {
    SetScratch(slot, kEmptyLine);
}

void CThinker::ExtendLine(int source, int target, int col, int row, int number, int side) {
    assert(OnBoard(col, row));
    const LineMove move{static_cast<std::int8_t>(col), static_cast<std::int8_t>(row),
                        static_cast<std::int8_t>(number), static_cast<std::int8_t>(side)};
    const int made = NewLine();
    CLine& line = m_pool[made];
    const CLine& scratch = Scratch(target);
    const CLine& from = Line(source);
    line.AppendAll(scratch);
    line.AppendAll(from);
    line.Append(move);
    if (scratch.IsEmpty())
        CarryBoard(from, move, line);
    SetScratch(target, made);
}

void CThinker::AdoptScratch(int slot) {
    // After FreeLine, as a ply calls it, the line slot takes the scratch line itself.
    if (Line(slot).IsEmpty()) {
        SetLine(slot, m_scratch[slot].line);
    } else {
        const int joined = NewLine();
        m_pool[joined].AppendAll(Line(slot));
        m_pool[joined].AppendAll(Scratch(slot));
        SetLine(slot, joined);
    }
    FreeScratch(slot);
}

int CThinker::ChooseNumber() const {
    // The largest tray number that lies strictly inside the bounds of some empty square.
    const std::uint32_t fitting = WorkBoard().Fitting() & Loaded().Tray();
    return fitting == 0 ? 0 : std::bit_width(fitting) - 1;
}

int CThinker::Evaluate(int slot, int side) {
    CLine& line = LineAt(slot);
    assert(!line.IsEmpty());
    // Copies of a line share it: the first copy's score is every copy's.
    if (line.IsScoredFor(side))
        return line.Score();
    LoadLine(slot);
    // The next ply will extend this line with exactly this move, so the line keeps it.
    const Continuation after = NextMove();
    line.SetNext(after);
    const int next = after.number;
    int sum[2] = {line.Sum(0), line.Sum(1)};
    // With nothing left to place, the last number stands in for the board's finishing double.
    if (next == 0)
        sum[line.Newest().player] += line.Newest().number;
    int score;
    if (side == 0) {
        score = sum[0] - next - sum[1];
    } else {
        assert(line.Count(1) > 0);
        score = (sum[0] + next) / (line.Count(0) + 1) - sum[1] / line.Count(1);
    }
    assert(score >= -kScoreLimit && score <= kScoreLimit);
    line.SetScore(side, score);
    ++m_linesScored;
    return score;
}

// A stable counting sort, highest score first: the order of an insertion sort in which a
// line moves ahead only past strictly lower scores.
void CThinker::SortLines(int count) {
    assert(count >= 0 && count <= kLineSlots);
    if (count < 2)
        return;
    const auto scores = m_lineScores.begin();
    const auto [low, high] = std::minmax_element(scores, scores + count);
    if (*low == *high)
        return;
    const int highest = *high;
    const auto counts = m_scoreCounts.begin();
    std::fill(counts, counts + (highest - *low + 1), 0);
    for (int i = 0; i < count; ++i)
        ++counts[highest - m_lineScores[i]];
    int start = 0;
    for (int rank = 0; rank <= highest - *low; ++rank)
        start += std::exchange(counts[rank], static_cast<std::uint16_t>(start));
    for (int i = 0; i < count; ++i) {
        const int to = counts[highest - m_lineScores[i]]++;
        m_sortedLines[to] = m_lines[i];
        m_sortedScores[to] = m_lineScores[i];
    }
    std::copy_n(m_sortedLines.begin(), count, m_lines.begin());
    std::copy_n(m_sortedScores.begin(), count, m_lineScores.begin());
}

int CThinker::NewLine() {
    int line;
    if (m_releasedCount > 0) {
        line = m_released[--m_releasedCount];
    } else {
        assert(m_unusedFrom < kPoolLines);
        line = m_unusedFrom++;
    }
    m_pool[line].Clear();
    m_holders[line] = 0;
    m_extendedInPly[line] = -1;
    return line;
}

void CThinker::Hold(int line) {
    if (line != kEmptyLine)
        ++m_holders[line];
}

void CThinker::Release(int line) {
    if (line != kEmptyLine && --m_holders[line] == 0)
        m_released[m_releasedCount++] = static_cast<std::uint16_t>(line);
}

void CThinker::SetLine(int slot, int line) {
    Hold(line);
    Release(m_lines[slot].line);
    m_lines[slot] = {static_cast<std::uint16_t>(line),
                     static_cast<std::uint16_t>(std::max(0, m_pool[line].Length() - 1))};
}

void CThinker::SetScratch(int slot, int line) {
    Hold(line);
    Release(m_scratch[slot].line);
    m_scratch[slot] = {static_cast<std::uint16_t>(line),
                       static_cast<std::uint16_t>(std::max(0, m_pool[line].Length() - 1))};
}

void CThinker::ShareScratch(int from, int to) {
    SetScratch(to, m_scratch[from].line);
}

void CThinker::CarryBoard(const CLine& from, const LineMove& move, CLine& line) const {
    const int square = SquareBit(move.col, move.row);
    // Placing is the blocker pass's own result only for a move onto an empty square while
    // the game's tray holds a number, as every move a ply makes is; a line made otherwise
    // is rebuilt from the position when it is loaded.
    if (!from.KnowsBoard() || !from.Board().IsEmpty(square) ||
        (m_gameTray & StrictlyBetween(0, kEndMark)) == 0)
        return;
    line.Board() = from.Board();
    line.Board().Place(square, move.number, m_gameTray);
    line.Tray() = from.Tray() & ~Bit(move.number);
    line.SetBoardKnown();
}

Continuation CThinker::NextMove() const {
    Continuation next{ChooseNumber(), 0};
    if (next.number != 0)
        next.squares = WorkBoard().SquaresAccepting(next.number);
    return next;
}

Continuation CThinker::NextMoveAfter(int slot) {
    // A line scored at the ply before knows its next move; replaying it would find the same.
    if (!Line(slot).KnowsNext()) {
        LoadLine(slot);
        LineAt(slot).SetNext(NextMove());
    }
    return Line(slot).Next();
}

int CThinker::RunPly(int ply) {
    const int side = ply % 2;
    const int stamp = m_plyCount++;
    int made = 0;
    // An empty source slot stands for the position itself.
    for (int source = 0; source < kLineSlots && made < kLineSlots; ++source) {
        const Continuation next = NextMoveAfter(source);
        // A copy of a line extended earlier in this ply makes the same new lines, in the
        // same order: it shares them, from the scratch slot of the first copy's first.
        const int line = m_lines[source].line;
        const bool copy = m_extendedInPly[line] == stamp;
        if (!copy) {
            m_extendedInPly[line] = stamp;
            m_firstExtension[line] = static_cast<std::uint16_t>(made);
        }
        int shared = m_firstExtension[line];
        // The squares' bits run column by column, top to bottom within a column.
        for (std::uint32_t squares = next.squares; squares != 0 && made < kLineSlots;
             squares &= squares - 1) {
            const int square = std::countr_zero(squares);
            if (copy)
                ShareScratch(shared++, made++);
            else
                ExtendLine(source, made++, ColumnOf(square), RowOf(square), next.number, side);
        }
    }
    // Slots from made on keep the lines and scores they had.
    for (int slot = 0; slot < made; ++slot) {
        FreeLine(slot);
        AdoptScratch(slot);
        m_lineScores[slot] = Evaluate(slot, side);
    }
    SortLines(kLineSlots);
    ++m_pliesRun;
    return made;
}

Move CThinker::Search() {
    const int trayCount = TrayCount();
    m_triedCount = 0;
    m_pliesRun = 0;
    m_linesScored = 0;
    // A ply that makes no new line leaves every slot as it was, so every later ply
    // would make none either: the search has settled, and only records from then on.
    bool settled = false;
    for (;;) {
        for (int ply = 0; ply < m_level && !settled; ++ply)
            settled = RunPly(ply) == 0;
        assert(!Line(0).IsEmpty() && "the side to move always has a move");
        RewindLine(0);
        m_tried[m_triedCount] = LineCurrent(0);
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
