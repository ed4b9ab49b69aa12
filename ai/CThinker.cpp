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
// the copies of the best lines stand first and are extended first. Slots that hold the
// same moves share one line of the pool, and a copy takes the new lines its first copy
// made, so each distinct line is replayed and scored once per ply; lines no slot holds
// go back to the pool when it runs out. A line carries its board, its tray copy and each
// side's sums, made from its source's by one move, so loading it rebuilds nothing; the
// board keeps bytes and bit sets, and the numbers that fit each square. The sort moves
// runs of equal scores rather than single slots. And a repetition that ends with the
// slots as the one before ended is the last one run: every later one would end the same
// way, so its move and score are recorded without running it (see Search).
#include "CThinker.h"

#include "Tray.h"
#include "TraySet.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace {

bool OnBoard(int col, int row) {
    return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize;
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
    m_previousLines.fill({kEmptyLine, 0});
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
    m_lines[slot] = NewestOf(kEmptyLine);
}

void CThinker::FreeScratch(int slot) {
    m_scratch[slot] = NewestOf(kEmptyLine);
}

void CThinker::ExtendLine(int source, int target, int col, int row, int number, int side) {
    assert(OnBoard(col, row));
    const LineMove move{static_cast<std::int8_t>(col), static_cast<std::int8_t>(row),
                        static_cast<std::int8_t>(number), static_cast<std::int8_t>(side)};
    const int made = NewLine();
    CLine& line = m_pool[made];
    const CLine& from = Line(source);
    // Into an empty scratch slot, as a ply extends, the new line is its source and one move
    // more, with the source's board carried on.
    if (Scratch(target).IsEmpty()) {
        line.ExtendFrom(from, move);
        CarryBoard(from, move, line);
    } else {
        line.AppendAll(Scratch(target));
        line.AppendAll(from);
        line.Append(move);
    }
    m_scratch[target] = NewestOf(made);
}

void CThinker::AdoptScratch(int slot) {
    // After FreeLine, as a ply calls it, the line slot takes the scratch line itself.
    if (m_lines[slot].line == kEmptyLine) {
        m_lines[slot] = m_scratch[slot];
    } else {
        const int joined = NewLine();
        m_pool[joined].AppendAll(Line(slot));
        m_pool[joined].AppendAll(Scratch(slot));
        m_lines[slot] = NewestOf(joined);
    }
    FreeScratch(slot);
}

int CThinker::ChooseNumber() const {
    // The largest tray number that lies strictly inside the bounds of some empty square.
    const std::uint32_t fitting = WorkBoard().Fitting() & Loaded().Tray();
    return fitting == 0 ? 0 : std::bit_width(fitting) - 1;
}

int CThinker::Evaluate(int slot, int side) {
    const CLine& line = Line(slot);
    assert(!line.IsEmpty());
    // Copies of a line share it: the first copy's score is every copy's.
    return line.IsScoredFor(side) ? line.Score() : Score(slot, side);
}

int CThinker::Score(int slot, int side) {
    CLine& line = LineAt(slot);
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
// line moves ahead only past strictly lower scores. The slots come in long runs of equal
// scores, copies of few lines, so it counts and moves whole runs: each run goes after the
// runs of higher scores and after the earlier runs of its own score.
void CThinker::SortLines(int count) {
    assert(count >= 0 && count <= kLineSlots);
    int runs = 0;
    for (int slot = 0; slot < count; ++slot)
        if (slot == 0 || m_lineScores[slot] != m_lineScores[slot - 1])
            m_runStarts[runs++] = static_cast<std::uint16_t>(slot);
    m_runStarts[runs] = static_cast<std::uint16_t>(count);
    const auto runScore = [this](int run) { return m_lineScores[m_runStarts[run]]; };
    bool ordered = true;
    int lowest = kScoreLimit, highest = -kScoreLimit;
    for (int run = 0; run < runs; ++run) {
        ordered = ordered && (run == 0 || runScore(run) < runScore(run - 1));
        lowest = std::min(lowest, runScore(run));
        highest = std::max(highest, runScore(run));
    }
    if (ordered)
        return;
    std::fill_n(m_scoreCounts.begin(), highest - lowest + 1, 0);
    for (int run = 0; run < runs; ++run)
        m_scoreCounts[highest - runScore(run)] += m_runStarts[run + 1] - m_runStarts[run];
    int start = 0;
    for (int rank = 0; rank <= highest - lowest; ++rank)
        start += std::exchange(m_scoreCounts[rank], static_cast<std::uint16_t>(start));
    for (int run = 0; run < runs; ++run) {
        const int from = m_runStarts[run];
        const int length = m_runStarts[run + 1] - from;
        std::uint16_t& to = m_scoreCounts[highest - runScore(run)];
        std::copy_n(&m_lines[from], length, &m_sortedLines[to]);
        std::copy_n(&m_lineScores[from], length, &m_sortedScores[to]);
        to = static_cast<std::uint16_t>(to + length);
    }
    std::copy_n(m_sortedLines.begin(), count, m_lines.begin());
    std::copy_n(m_sortedScores.begin(), count, m_lineScores.begin());
}

int CThinker::NewLine() {
    if (m_freeCount == 0 && m_unusedFrom == kPoolLines)
        CollectLines();
    const int line = m_freeCount > 0 ? m_free[--m_freeCount] : m_unusedFrom++;
    m_pool[line].Clear();
    m_marks[line] = -1;
    m_extendedInPly[line] = -1;
    return line;
}

void CThinker::CollectLines() {
    const int mark = m_collections++;
    m_marks[m_loaded] = mark;
    for (int slot = 0; slot < kLineSlots; ++slot) {
        m_marks[m_lines[slot].line] = mark;
        m_marks[m_scratch[slot].line] = mark;
        m_marks[m_previousLines[slot].line] = mark;
    }
    for (int line = kEmptyLine + 1; line < kPoolLines; ++line)
        if (m_marks[line] != mark)
            m_free[m_freeCount++] = static_cast<std::uint16_t>(line);
    assert(m_freeCount > 0 && "the pool holds a line for every slot");
}

CThinker::SlotRef CThinker::NewestOf(int line) const {
    return {static_cast<std::uint16_t>(line),
            static_cast<std::uint16_t>(std::max(0, m_pool[line].Length() - 1))};
}

void CThinker::CarryBoard(const CLine& from, const LineMove& move, CLine& line) const {
    const int square = SquareBit(move.col, move.row);
    // Placing is the blocker pass's own result only for a move onto an empty square while
    // the game's tray holds a number, as every move a ply makes is; a line made otherwise
    // is rebuilt from the position when it is loaded.
    if (!from.KnowsBoard() || !from.Board().IsEmpty(square) ||
        (m_gameTray & StrictlyBetween(0, kEndMark)) == 0)
        return;
    line.Board().Place(square, move.number, m_gameTray);
    line.Tray() &= ~Bit(move.number);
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

void CThinker::RunPly(int ply) {
    const int side = ply % 2;
    const int stamp = m_plyCount++;
    int made = 0;
    // An empty source slot stands for the position itself.
    for (int source = 0; source < kLineSlots && made < kLineSlots; ++source) {
        // A copy of a line extended earlier in this ply makes the same new lines in the
        // same order: it takes them, as far as room is left, in one go.
        const int line = m_lines[source].line;
        if (m_extendedInPly[line] == stamp) {
            const int first = m_firstExtension[line];
            const int count = std::min<int>(m_extensionCount[line], kLineSlots - made);
            // Few at a time: a loop is quicker than a call to copy them.
            for (int i = 0; i < count; ++i)
                m_scratch[made + i] = m_scratch[first + i];
            made += count;
            continue;
        }
        const Continuation next = NextMoveAfter(source);
        const int first = made;
        // The squares' bits run column by column, top to bottom within a column.
        for (std::uint32_t squares = next.squares; squares != 0 && made < kLineSlots;
             squares &= squares - 1) {
            const int square = std::countr_zero(squares);
            ExtendLine(source, made++, ColumnOf(square), RowOf(square), next.number, side);
        }
        m_extendedInPly[line] = stamp;
        m_firstExtension[line] = static_cast<std::uint16_t>(first);
        m_extensionCount[line] = static_cast<std::uint16_t>(made - first);
    }
    // Slots from made on keep the lines and scores they had.
    for (int slot = 0; slot < made; ++slot) {
        FreeLine(slot);
        AdoptScratch(slot);
        m_lineScores[slot] = Evaluate(slot, side);
    }
    SortLines(kLineSlots);
    ++m_pliesRun;
}

bool CThinker::SlotsAsBefore() const {
    if (!std::equal(m_lineScores.begin(), m_lineScores.end(), m_previousScores.begin()))
        return false;
    for (int slot = 0; slot < kLineSlots; ++slot) {
        const int line = m_lines[slot].line;
        const int before = m_previousLines[slot].line;
        // Copies stand side by side, and a line compares equal with itself.
        const bool checked =
            slot > 0 && line == m_lines[slot - 1].line && before == m_previousLines[slot - 1].line;
        if (!checked && line != before && !m_pool[line].HasSameMoves(m_pool[before]))
            return false;
    }
    return true;
}

void CThinker::RememberSlots() {
    m_previousLines = m_lines;
    m_previousScores = m_lineScores;
}

Move CThinker::Search() {
    const int trayCount = TrayCount();
    m_triedCount = 0;
    m_pliesRun = 0;
    m_linesScored = 0;
    for (;;) {
        for (int ply = 0; ply < m_level; ++ply)
            RunPly(ply);
        assert(!Line(0).IsEmpty() && "the side to move always has a move");
        RewindLine(0);
        m_tried[m_triedCount] = LineCurrent(0);
        const int score = m_triedScores[m_triedCount] = m_lineScores[0];
        ++m_triedCount;
        if (score >= 0 && trayCount > m_level)
            break;
        if (m_triedCount >= trayCount)
            break;
        // A repetition reads nothing but the slots' lines and scores, and its plies' sides
        // follow from their count alone. So once one ends with the slots as the one before
        // ended, each later one would too, recording this move and score, which did not
        // stop the repetitions and will not: they would run until the count reaches N.
        if (m_triedCount > 1 && SlotsAsBefore()) {
            for (; m_triedCount < trayCount; ++m_triedCount) {
                m_tried[m_triedCount] = m_tried[m_triedCount - 1];
                m_triedScores[m_triedCount] = score;
            }
            break;
        }
        RememberSlots();
    }
    // The move a stable sort by score, highest first, would put first.
    const auto scores = m_triedScores.begin();
    const LineMove& best = m_tried[std::max_element(scores, scores + m_triedCount) - scores];
    return {best.col, best.row, best.number};
}
