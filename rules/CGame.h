// The match: the board, the side to move, rounds, scores, undo and redo, and the computer's move.
#pragma once

#include "BoardGeometry.h"
#include "CCell.h"
#include "CScoreTable.h"
#include "CSeedSource.h"
#include "HistoryEntry.h"
#include "MatchLimits.h"
#include "Move.h"
#include "RoundRecord.h"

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
    // A new move ends what Redo could put back.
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
    bool IsComputerTurn() const { return m_level != kTwoPersons && m_player != 0; }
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
    // What Undo took back can be put back until a new move is placed or a round is dealt.
    bool CanRedo() const { return m_redoCount > 0; }
    // Puts back the moves of the newest Undo in the order they were first placed: the
    // board, blockers, bounds, tray, scores and side to move become what they were before it.
    bool Redo();

    // The match as a record: the rounds before the one in play, each with the moves that
    // stood when it ended; the round in play with its deal and the moves that stand; and the
    // moves Redo would put back, in its order, with the number of Redos that takes.
    const std::vector<RoundRecord>& PlayedRounds() const { return m_playedRounds; }
    RoundRecord CurrentRound() const;
    std::vector<Move> RedoMoves() const;
    int RedoSteps() const;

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
    bool PlaceNew(const Move& move, int dropX, int dropY);
    // Takes the newest entry off the board and the stack; its number goes back to the tray.
    HistoryEntry TakeBack();
    // Keeps a move that Undo took back for Redo; withNext: the same Redo puts back the move
    // kept before it, too.
    void KeepForRedo(const HistoryEntry& entry, bool withNext);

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

    // A move taken back, with the finish point as it stood: the drop point of the one move
    // taken back that can have filled the board.
    struct RedoEntry {
        Move move;
        int dropX = 0;
        int dropY = 0;
        bool withNext = false;
    };
    // The top entry is the first that Redo puts back.
    std::array<RedoEntry, kSquareCount> m_redoStore{};
    int m_redoCount = 0;

    std::array<int, kSeedCount> m_dealtSeeds{};
    std::vector<RoundRecord> m_playedRounds;
};
