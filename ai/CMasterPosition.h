// The Master search's position: the board, the tray that goes with it, and the position's key.
#pragma once

#include "CWorkBoard.h"

#include <bit>
#include <cstdint>

// One placement of the search: a square, as a square bit, and the number put on it.
struct MasterMove {
    std::uint8_t square = 0;
    std::uint8_t number = 0;
    friend bool operator==(const MasterMove&, const MasterMove&) = default;
};

// A position as the rules play it on: after every placement the rules' blocker pass runs
// with the tray that is left. The key hashes what stands on every square, the tray and the
// side to move (counted from the position the search started at), from keys that are the
// same on every machine and in every run.
class CMasterPosition {
public:
    // Every square empty and open, the tray empty, the first side to move.
    void Clear();
    // One square of the game's board, as the game's computer move copies it; the tray
    // becomes the game's tray, g_tray.
    void SetCell(int col, int row, int number, int lower, int upper, bool occupied);

    // Places a move that the position accepts, runs the blocker pass and passes the turn;
    // returns the points it scores: the number, twice when it leaves no empty square.
    int Play(const MasterMove& move);

    // True when the move's square is empty and its number of the tray fits there.
    bool Accepts(const MasterMove& move) const {
        return move.square < kSquareCount && (Fits(move.square) & Bit(move.number)) != 0;
    }
    // The empty squares that stay empty whatever one number is placed away from them:
    // taken once for the many moves of a position.
    std::uint32_t Lasting() const { return m_board.Lasting(m_tray); }
    // The points Play would score, without playing the move; lasting is Lasting(). Most
    // moves leave a square far from them empty; only the others need the blocker pass.
    int Points(const MasterMove& move, std::uint32_t lasting) const {
        return (lasting & ~CWorkBoard::Reach(move.square)) != 0 ? move.number
                                                                : PointsAfterPass(move);
    }
    bool IsFull() const { return m_board.EmptySquares() == 0; }
    // The numbers of the tray that fit the square strictly inside its bounds.
    std::uint32_t Fits(int square) const { return m_board.FitsOf(square) & m_tray; }
    // Visits every move: the empty squares in column order, each square's numbers ascending.
    template <typename Visit> void ForEachMove(const Visit& visit) const {
        for (std::uint32_t squares = m_board.EmptySquares(); squares != 0; squares &= squares - 1)
            for (std::uint32_t numbers = Fits(std::countr_zero(squares)); numbers != 0;
                 numbers &= numbers - 1)
                visit(MasterMove{static_cast<std::uint8_t>(std::countr_zero(squares)),
                                 static_cast<std::uint8_t>(std::countr_zero(numbers))});
    }
    // The empty squares that a number of the tray fits strictly inside their bounds.
    std::uint32_t SquaresFitting(int number) const { return m_board.SquaresAccepting(number); }
    const CWorkBoard& Board() const { return m_board; }
    std::uint32_t Tray() const { return m_tray; }
    std::uint64_t Key() const { return m_key; }

private:
    int PointsAfterPass(const MasterMove& move) const;
    void SetTray(std::uint32_t tray);

    CWorkBoard m_board;
    std::uint32_t m_tray;
    std::uint64_t m_key;
};
