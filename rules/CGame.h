// The match: the board, the side to move, rounds, scores, the undo history and the computer's move.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"
#include "CScoreTable.h"
#include "CSeedSource.h"
#include "HistoryEntry.h"
#include "MatchLimits.h"
#include "Move.h"

#include <array>
#include <optional>
#include <vector>

class CThinker;

class CGame {
public:
    CGame() = default;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // Match flow. Every deal of the match draws its seeds from a generator started from seed.
    void NewMatch(int level, int rounds, unsigned seed);
    void NextRound();
    void StartRound();
    // The next StartRound deals these nine seeds instead of drawing them.
    void GiveSeeds(const std::array<int, kSeedCount>& seeds);
    // Places the move's number on its square for the side to move; false, with nothing
    // changed, when the rules refuse it. A finishing move's point is the square's centre.
    bool PlaceOn(const Move& move);
    // Places g_heldNumber at a scene point for the side to move, which becomes the finish
    // point when the move fills the board; false when refused.
    bool Place(int x, int y);
    static bool PixelToSquare(int x, int y, int& col, int& row);
    // Every move the rules accept for the side to move: squares column by column, top to
    // bottom within a column, and for each square its numbers ascending.
    std::vector<Move> LegalMoves() const;
    bool IsMatchRunning() const { return m_round != 0; }
    bool IsMatchOver() const { return m_round >= m_rounds; }
    bool IsComputerTurn() const { return m_level != 0 && m_player != 0; }
    bool PlayerLeads(int& total0, int& total1) const;

    // The board.
    void ComputeBounds(int col, int row);
    bool CanDrop(int col, int row, int number) const;
    void UpdateBlockers();
    bool IsBoardFull() const;

    // The history of the round in play.
    void PushHistory(int col, int row, int number, int player);
    void ClearHistory();
    bool CanUndo() const;
    bool Undo();

    // The computer's choice for the side to move at a level. Built with the computer opponent.
    Move ChooseMove(int level);
    // The choice at the match's level: the number and the centre of its square.
    void ComputerMove(int& number, int& targetX, int& targetY);

    // Readers for the view, the engine and the search.
    const CCell* Cell(int col, int row) const;
    const CScoreTable* Scores() const { return m_scores ? &*m_scores : nullptr; }
    const HistoryEntry* History() const { return m_history; }
    int Player() const { return m_player; }
    int Round() const { return m_round; }
    int Rounds() const { return m_rounds; }
    int Level() const { return m_level; }
    int FinishX() const { return m_finishX; }
    int FinishY() const { return m_finishY; }

private:
    CCell& At(int col, int row) { return (*m_cells)[SquareIndex(col, row)]; }
    const CCell& At(int col, int row) const { return (*m_cells)[SquareIndex(col, row)]; }
    bool PlaceOn(const Move& move, int dropX, int dropY);
    // Takes the newest entry off the board and the stack; its number goes back to the tray.
    HistoryEntry TakeBack();

    // No squares exist before the first round is dealt.
    std::optional<std::array<CCell, kSquareCount>> m_cells;
    HistoryEntry* m_history = nullptr;
    std::optional<CScoreTable> m_scores;
    CThinker* m_thinker = nullptr;
    int m_player = 0;
    int m_round = 0;
    int m_finishX = 0;
    int m_finishY = 0;
    int m_rounds = 0;
    int m_level = 0;

    CSeedSource m_seeds;
    // A round records at most one move per non-seed square; the stack lives in place.
    std::array<HistoryEntry, kSquareCount> m_historyStore{};
    int m_historyCount = 0;
};
