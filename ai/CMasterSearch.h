// The Master opponent: an alpha-beta search on the round's score difference under a node budget.
#pragma once

#include "CMasterPosition.h"
#include "CTranspositionTable.h"
#include "Move.h"
#include "Tray.h"

#include <array>
#include <cstdint>

class CGame;

class CMasterSearch {
public:
    // The positions visited for one move. The budget, not a clock, ends the search, so the
    // same position gives the same move on every machine.
    static constexpr std::int64_t kNodeBudget = 200000;

    explicit CMasterSearch(std::int64_t nodeBudget = kNodeBudget);
    CMasterSearch(const CMasterSearch&) = delete;
    CMasterSearch& operator=(const CMasterSearch&) = delete;

    // The position: called once for each of the 25 squares, the game's tray in place.
    void SetCell(int col, int row, int number, int lower, int upper, bool occupied);
    // The match is decided in this round, and the side to move leads by lead points, the
    // rounds before and this round's running scores counted (negative when behind).
    void SetStakes(int lead);
    // The chosen square and number for the side to move; the position must have a move.
    Move Search();

    // What the last search found. Value: the points the side to move gains over the rest
    // of the round less the other side's, the best move played, as far as the search saw;
    // the true value when Solved.
    int Value() const { return m_value; }
    bool Solved() const { return m_solved; }
    // The depth of the deepest search that ran to its end, and the positions visited.
    int Depth() const { return m_depth; }
    std::int64_t Nodes() const { return m_nodes; }

private:
    // A round has at most 16 placements; a position offers at most one move for each
    // number of the tray on each empty square.
    static constexpr int kMaxPly = 17;
    static constexpr int kMaxMoves = 16 * 16;
    static constexpr int kTableBits = 16;
    static constexpr int kInfinity = 10000;
    using Moves = std::array<MasterMove, kMaxMoves>;

    // Iterative deepening: the best move of the deepest search that ran to its end.
    MasterMove Deepen();
    // In a lost match, the move that gives the other side the most chances to go wrong.
    MasterMove Trap(const MasterMove& chosen, bool drawn);

    int Negamax(int ply, int depth, int alpha, int beta);
    // Negamax one move before the horizon, where the rest of the round counts as even.
    int Frontier(int ply, int beta);
    // The replies of the position at ply that score the most points at once, in the
    // order of ForEachMove; returns their count.
    int TemptingReplies(int ply, Moves& replies);
    // What the match comes to for the side to move at ply, searched to its end: 2 for a
    // win, 1 for a draw, 0 for a loss, lead counted.
    int Outcome(int ply, int lead);
    // True when the position at ply, searched to its end, leaves the side to move more
    // points than the other side gains from there on than it is behind: value > -lead.
    bool Wins(int ply, int lead);
    // Makes the moves of the position at ply but the one tried already, in the order they
    // are tried: those that score the most first (a move that fills the board scores its
    // number twice), then those with the most cut-offs so far, then larger numbers, then
    // the squares in column order. Returns their count.
    int GenerateMoves(int ply, const MasterMove& tried);
    // The lookup of a position: its remembered best move, and true with the value when the
    // table's entry decides the position within alpha and beta at this depth.
    bool Recall(int ply, int depth, int alpha, int beta, int& value, MasterMove& best);
    void Remember(const CMasterPosition& position, int depth, int value, int alpha, int beta,
                  const MasterMove& best, bool horizon);
    // Counts a position visited; true once the budget is spent, which ends the search.
    bool Spent();

    std::int64_t m_budget;
    std::int64_t m_nodes = 0;
    bool m_aborted = false;
    // Whether the search below the current position stopped at the horizon anywhere.
    bool m_reachedHorizon = false;
    // The move the root searches first: the best of the depth before.
    MasterMove m_rootFirst;
    MasterMove m_rootBest;
    int m_rootValue = 0;
    bool m_rootHasBest = false;

    bool m_decisive = false;
    int m_lead = 0;
    int m_value = 0;
    bool m_solved = false;
    int m_depth = 0;

    std::array<CMasterPosition, kMaxPly + 1> m_positions;
    std::array<Moves, kMaxPly> m_moves;
    std::array<std::array<std::int64_t, kMaxMoves>, kMaxPly> m_order;
    std::array<std::array<int, kEndMark>, kSquareCount> m_history;
    CTranspositionTable m_table;
};

// Gives the search the game's position and, in the match's last round, what is at stake.
void CopyMatch(const CGame& game, CMasterSearch& search);
