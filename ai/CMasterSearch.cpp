// The Master opponent's search.
//
// A position's value is what the side to move gains over the rest of the round less what
// the other side gains, each placement counted as the rules count it (the number, twice
// when the board is full after the blocker pass); so a move is worth its points less the
// value of the position after it, and the search is negamax with alpha-beta cut-offs. It
// considers every number that fits on every square, not only the largest.
//
// Iterative deepening: depth 1, 2, ... until the positions visited reach the budget (or
// the next depth would plainly overrun it), and the move of the deepest search that ran to
// its end is played (or a move that the search cut short had already found better). Where
// the depth runs out, the rest of the round counts as even: rules of thumb that weigh the
// numbers still to come played no better. A search that reached the end of the round
// everywhere has the exact value: the position is solved and the search stops. Towards the
// end of a round this happens within the budget, and from there Master plays perfectly.
//
// Played perfectly, the side that opens a round nearly always wins it; but a side that
// errs can still lose it. So when the match is decided in this round and the solved value
// says it is lost (or drawn), Master looks for the move after which the replies that score
// the most at once, the ones a side is most tempted by, turn out best for it (see Trap).
//
// Move order decides how much the cut-offs save: the best move of the position's last
// search first (from the transposition table, keyed by the position's hash), then the
// moves that score the most, then those that caused cut-offs most often (history), then
// the larger numbers. The first move is searched with the full window, the others with a
// null window first. One move before the horizon a move is worth its points alone, so the
// larger numbers come first there and the smaller ones are not tried once they cannot beat
// the best. Every tie is broken by that order, and nothing depends on a clock or an
// address, so the same position always gives the same move.
#include "CMasterSearch.h"

#include "CGame.h"
#include "PositionCopy.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// The numbers of the tray that fit some empty square of the position: an occupied square fits
// none.
std::uint32_t FittingNumbers(const CMasterPosition& position) {
    return position.Board().Fitting() & position.Tray();
}

int Largest(std::uint32_t numbers) {
    return std::bit_width(numbers) - 1;
}

} // namespace

CMasterSearch::CMasterSearch(std::int64_t nodeBudget)
    : m_budget(nodeBudget), m_history{}, m_table(kTableBits) {
    m_positions[0].Clear();
}

void CMasterSearch::SetCell(int col, int row, int number, int lower, int upper, bool occupied) {
    m_positions[0].SetCell(col, row, number, lower, upper, occupied);
}

void CMasterSearch::SetStakes(int lead) {
    m_decisive = true;
    m_lead = lead;
}

Move CMasterSearch::Search() {
    MasterMove chosen = Deepen();
    if (m_solved && m_decisive && m_lead + m_value <= 0)
        chosen = Trap(chosen, m_lead + m_value == 0);
    return {ColumnOf(chosen.square), RowOf(chosen.square), chosen.number};
}

MasterMove CMasterSearch::Deepen() {
    const int deepest = std::popcount(m_positions[0].Board().EmptySquares());
    MasterMove chosen{};
    // The positions the last two depths visited: each depth costs about as many times the
    // one before as that cost the one before it.
    std::int64_t previousCost = 0;
    std::int64_t lastCost = 0;
    for (int depth = 1; depth <= deepest; ++depth) {
        // A depth that would overrun the budget is not begun: cut short, it seldom finds a
        // better move. The deepest may solve the round, which the growth does not foretell.
        if (depth < deepest && previousCost > 0 &&
            m_nodes + lastCost * lastCost / previousCost > m_budget)
            break;
        const std::int64_t start = m_nodes;
        m_rootFirst = chosen;
        m_rootHasBest = false;
        m_reachedHorizon = false;
        const int value = Negamax(0, depth, -kInfinity, kInfinity);
        // The move searched first is the one chosen so far: a search cut short replaces it
        // only with a move it found better at the new depth.
        if (m_aborted) {
            if (m_rootHasBest) {
                chosen = m_rootBest;
                m_value = m_rootValue;
            }
            break;
        }
        assert(m_rootHasBest);
        chosen = m_rootBest;
        m_value = value;
        m_depth = depth;
        previousCost = lastCost;
        lastCost = m_nodes - start;
        if (!m_reachedHorizon) {
            m_solved = true;
            break;
        }
    }
    return chosen;
}

// The replies a side is most tempted by are those that score the most at once; what the
// match comes to after each of them, a win counting twice a draw, is the chance that the
// move gives. A move that scores less than the best is as good as the best when the match
// is lost either way, but with a draw in hand only the moves that keep it are tried.
MasterMove CMasterSearch::Trap(const MasterMove& chosen, bool drawn) {
    const CMasterPosition& root = m_positions[0];
    // The search's choice first, so that it stays on equal chances.
    const int count = GenerateMoves(0, chosen);
    MasterMove best = chosen;
    int bestChances = 0;
    int bestReplies = 1;
    for (int i = -1; i < count; ++i) {
        const MasterMove move = i < 0 ? chosen : m_moves[0][i];
        CMasterPosition& child = m_positions[1];
        child = root;
        const int gain = child.Play(move);
        // A move that fills the board ends the round as the search has seen.
        if (child.IsFull())
            continue;
        const bool losesTheDraw = drawn && Wins(1, -m_lead - gain);
        if (m_aborted)
            return chosen;
        if (losesTheDraw)
            continue;
        Moves tempting;
        const int replies = TemptingReplies(1, tempting);
        int chances = 0;
        for (int r = 0; r < replies && !m_aborted; ++r) {
            m_positions[2] = child;
            chances += Outcome(2, m_lead + gain - m_positions[2].Play(tempting[r]));
        }
        if (m_aborted)
            return chosen;
        if (chances * bestReplies > bestChances * replies) {
            best = move;
            bestChances = chances;
            bestReplies = replies;
        }
    }
    return best;
}

int CMasterSearch::Outcome(int ply, int lead) {
    if (m_positions[ply].IsFull())
        return lead > 0 ? 2 : lead == 0 ? 1 : 0;
    if (Wins(ply, lead))
        return 2;
    // Winning by more than lead - 1 is a draw at least.
    return Wins(ply, lead + 1) ? 1 : 0;
}

int CMasterSearch::TemptingReplies(int ply, Moves& replies) {
    const CMasterPosition& position = m_positions[ply];
    const std::uint32_t lasting = position.Lasting();
    int most = 0;
    int count = 0;
    position.ForEachMove([&](const MasterMove& move) {
        if (Spent())
            return;
        const int points = position.Points(move, lasting);
        if (points > most) {
            most = points;
            count = 0;
        }
        if (points == most)
            replies[count++] = move;
    });
    return count;
}

bool CMasterSearch::Wins(int ply, int lead) {
    // Deeper than the round goes: the search meets no horizon.
    return Negamax(ply, kMaxPly, -lead, -lead + 1) > -lead;
}

// The first depth always runs to its end, so that there is a move to play.
bool CMasterSearch::Spent() {
    if (!m_aborted && ++m_nodes > m_budget && m_depth > 0)
        m_aborted = true;
    return m_aborted;
}

int CMasterSearch::Negamax(int ply, int depth, int alpha, int beta) {
    const CMasterPosition& position = m_positions[ply];
    if (Spent() || position.IsFull())
        return 0;
    if (depth == 0) {
        m_reachedHorizon = true;
        return 0;
    }
    // The frontier's positions are many and quickly searched: the table keeps the others.
    if (ply > 0 && depth == 1)
        return Frontier(ply, beta);
    int known = 0;
    // The root searches on, for it must name its move: the best of the depth before first.
    MasterMove remembered{};
    if (ply == 0)
        remembered = m_rootFirst;
    else if (Recall(ply, depth, alpha, beta, known, remembered))
        return known;

    const bool horizonBefore = m_reachedHorizon;
    m_reachedHorizon = false;
    const int alphaBefore = alpha;
    int best = -kInfinity;
    MasterMove bestMove{};
    int tried = 0;
    // Searches one move, the first with the full window; true when it cuts the search off.
    const auto cuts = [&](const MasterMove& move) {
        CMasterPosition& child = m_positions[ply + 1];
        child = position;
        const int gain = child.Play(move);
        int value = gain - Negamax(ply + 1, depth - 1, gain - (tried == 0 ? beta : alpha + 1),
                                   gain - alpha);
        if (tried > 0 && value > alpha && value < beta && !m_aborted)
            value = gain - Negamax(ply + 1, depth - 1, gain - beta, gain - alpha);
        ++tried;
        if (m_aborted)
            return true;
        if (value > best) {
            best = value;
            bestMove = move;
            if (ply == 0) {
                m_rootBest = move;
                m_rootValue = value;
                m_rootHasBest = true;
            }
        }
        alpha = std::max(alpha, value);
        if (alpha < beta)
            return false;
        m_history[move.square][move.number] += depth * depth;
        return true;
    };
    // The remembered move often cuts the search off before the other moves are made.
    const bool recalled = remembered.number != 0 && position.Accepts(remembered);
    if (!recalled || !cuts(remembered)) {
        const int count = GenerateMoves(ply, recalled ? remembered : MasterMove{});
        for (int i = 0; i < count && !cuts(m_moves[ply][i]);)
            ++i;
    }
    if (m_aborted)
        return 0;
    // The rules leave a move whenever a square is empty; should they not, the round is over.
    if (tried == 0) {
        m_reachedHorizon = horizonBefore;
        return 0;
    }
    const bool horizon = m_reachedHorizon;
    m_reachedHorizon = horizonBefore || horizon;
    Remember(position, depth, best, alphaBefore, beta, bestMove, horizon);
    return best;
}

// Every move ends at the horizon or fills the board, so a move is worth its points: at
// most twice its number. The larger numbers come first, and the smaller ones are not
// tried once they cannot beat the best; the value is still exact when every move left
// would have filled the board.
int CMasterSearch::Frontier(int ply, int beta) {
    const CMasterPosition& position = m_positions[ply];
    const std::uint32_t empty = position.Board().EmptySquares();
    const std::uint32_t lasting = position.Lasting();
    int best = -kInfinity;
    bool horizon = false;
    for (std::uint32_t numbers = FittingNumbers(position); numbers != 0 && best < beta;) {
        const int number = Largest(numbers);
        numbers &= ~Bit(number);
        // With one empty square every move fills the board: the rest changes nothing.
        if (2 * number <= best) {
            horizon = horizon || std::popcount(empty) > 1;
            break;
        }
        for (std::uint32_t squares = position.SquaresFitting(number); squares != 0 && best < beta;
             squares &= squares - 1) {
            const int square = std::countr_zero(squares);
            if (Spent())
                return 0;
            const int points = position.Points(
                {static_cast<std::uint8_t>(square), static_cast<std::uint8_t>(number)}, lasting);
            // Only a move that fills the board scores twice its number.
            horizon = horizon || points == number;
            best = std::max(best, points);
        }
    }
    m_reachedHorizon = m_reachedHorizon || horizon;
    return best;
}

int CMasterSearch::GenerateMoves(int ply, const MasterMove& tried) {
    const CMasterPosition& position = m_positions[ply];
    Moves& moves = m_moves[ply];
    std::array<std::int64_t, kMaxMoves>& order = m_order[ply];
    int count = 0;
    const std::uint32_t lasting = position.Lasting();
    // Made in the order of the numbers, so that the sort has little to move.
    for (std::uint32_t numbers = FittingNumbers(position); numbers != 0;) {
        const int number = Largest(numbers);
        numbers &= ~Bit(number);
        for (std::uint32_t squares = position.SquaresFitting(number); squares != 0;
             squares &= squares - 1) {
            const int square = std::countr_zero(squares);
            const MasterMove move{static_cast<std::uint8_t>(square),
                                  static_cast<std::uint8_t>(number)};
            if (move == tried)
                continue;
            // The keys differ for every move, so the order cannot depend on how it is sorted.
            const std::int64_t key =
                ((std::int64_t{position.Points(move, lasting)} << 32) + m_history[square][number]) *
                    kEndMark * kSquareCount +
                number * kSquareCount + kSquareCount - 1 - square;
            int i = count++;
            for (; i > 0 && order[i - 1] < key; --i) {
                moves[i] = moves[i - 1];
                order[i] = order[i - 1];
            }
            moves[i] = move;
            order[i] = key;
        }
    }
    return count;
}

bool CMasterSearch::Recall(int ply, int depth, int alpha, int beta, int& value, MasterMove& best) {
    using Bound = CTranspositionTable::Bound;
    const CTranspositionTable::Entry* entry = m_table.Find(m_positions[ply].Key());
    if (!entry)
        return false;
    best = entry->move;
    if (entry->depth < depth)
        return false;
    const bool decides = entry->bound == Bound::kExact ||
                         (entry->bound == Bound::kLower && entry->value >= beta) ||
                         (entry->bound == Bound::kUpper && entry->value <= alpha);
    if (!decides)
        return false;
    if (entry->depth < CTranspositionTable::kSolvedDepth)
        m_reachedHorizon = true;
    value = entry->value;
    return true;
}

void CMasterSearch::Remember(const CMasterPosition& position, int depth, int value, int alpha,
                             int beta, const MasterMove& best, bool horizon) {
    using Bound = CTranspositionTable::Bound;
    const Bound bound = value <= alpha  ? Bound::kUpper
                        : value >= beta ? Bound::kLower
                                        : Bound::kExact;
    m_table.Store({position.Key(), static_cast<std::int16_t>(value),
                   static_cast<std::int8_t>(horizon ? depth : CTranspositionTable::kSolvedDepth),
                   bound, best});
}

void CopyMatch(const CGame& game, CMasterSearch& search) {
    CopyPosition(game, search);
    if (game.Round() != game.Rounds())
        return;
    int total0 = 0, total1 = 0, running0 = 0, running1 = 0;
    game.Scores()->GetTotals(total0, total1);
    game.Scores()->GetRunning(running0, running1);
    const int lead = total0 + running0 - total1 - running1;
    search.SetStakes(game.Player() == 0 ? lead : -lead);
}
