// The search's board in bytes: numbers, pieces, bounds and what fits each square, in column order.
#pragma once

#include "BoardGeometry.h"

#include <array>
#include <cstdint>

// Squares are numbered column by column, top to bottom within a column: square col * 5 + row
// is bit col * 5 + row of every set of squares, so walking a set's bits from the lowest
// visits the squares in the order the search scans them.
constexpr int SquareBit(int col, int row) {
    return col * kBoardSize + row;
}
constexpr int ColumnOf(int square) {
    return square / kBoardSize;
}
constexpr int RowOf(int square) {
    return square % kBoardSize;
}

constexpr std::uint32_t Bit(int n) {
    return std::uint32_t{1} << n;
}

// The numbers n with lower < n < upper, as bits, for bounds from 0 to 26: the numbers
// below upper that lie above lower, none when upper is not above lower + 1.
constexpr std::uint32_t StrictlyBetween(int lower, int upper) {
    return (Bit(upper) - 1) & ~(Bit(lower + 1) - 1);
}

// The squares directly above, below, left and right of each square: the squares whose
// lines it can bound.
inline constexpr std::array<std::uint32_t, kSquareCount> kNeighbours = [] {
    std::array<std::uint32_t, kSquareCount> neighbours{};
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            std::uint32_t& set = neighbours[SquareBit(col, row)];
            if (row > 0)
                set |= Bit(SquareBit(col, row - 1));
            if (row < kBoardSize - 1)
                set |= Bit(SquareBit(col, row + 1));
            if (col > 0)
                set |= Bit(SquareBit(col - 1, row));
            if (col < kBoardSize - 1)
                set |= Bit(SquareBit(col + 1, row));
        }
    return neighbours;
}();

// A square is empty, holds a number, or holds a blocker (a piece with number 0). The
// bounds mean something on empty squares only; an empty square's fitting numbers are
// those strictly inside its bounds, an occupied square's none. The board holds no
// constructor of its own, so that the search's pool of lines costs nothing until used.
class CWorkBoard {
public:
    // Every square empty and open.
    void Clear();
    void SetSquare(int square, int number, int lower, int upper, bool occupied);

    bool IsEmpty(int square) const { return (m_occupied & Bit(square)) == 0; }
    int Number(int square) const { return m_number[square]; }
    int Lower(int square) const { return m_lower[square]; }
    int Upper(int square) const { return m_upper[square]; }

    // Puts a piece with this number on an empty square (0 makes a blocker).
    void Attach(int square, int number);
    // The bounds of an empty square from its neighbours, by the game's rule.
    void ComputeBounds(int square);
    // The blocker pass over the whole board: every empty square, in column order, that
    // is bounded and has no number of available strictly inside is closed; then every
    // empty square's bounds are refreshed.
    void UpdateBlockers(std::uint32_t available);
    // Puts a number on an empty square of a board after its blocker pass, and gives the
    // board that the pass would give for the board with that number on it.
    void Place(int square, int number, std::uint32_t available);
    // Puts a number on an empty square of a board after its blocker pass with the tray
    // that held the number, and gives the board of the rules' own pass with the tray that
    // is left, tray: unlike Place, a square that only the placed number fitted closes too.
    void Play(int square, int number, std::uint32_t tray);

    bool CanDrop(int square, int number) const {
        return IsEmpty(square) && Lower(square) <= number && number <= Upper(square);
    }
    // True when an empty square away from square (not next to it) is open or fits some
    // number of tray: it stays empty after a number is placed on square and tray is left.
    bool KeepsSquareAwayFrom(int square, std::uint32_t tray) const;
    // The empty squares that are open or fit two numbers of tray or more: placing one
    // number away from them leaves them empty.
    std::uint32_t Lasting(std::uint32_t tray) const;
    // The square and the squares next to it, whose bounds a number placed there changes.
    static std::uint32_t Reach(int square) { return kNeighbours[square] | Bit(square); }
    // The numbers that lie strictly inside the bounds of some empty square.
    std::uint32_t Fitting() const;
    // The numbers strictly inside the bounds of one square: none when it is occupied.
    std::uint32_t FitsOf(int square) const { return m_fits[square]; }
    std::uint32_t EmptySquares() const { return ~m_occupied & (Bit(kSquareCount) - 1); }
    // The squares on which CanDrop accepts the number.
    std::uint32_t SquaresAccepting(int number) const;

    friend bool operator==(const CWorkBoard& a, const CWorkBoard& b);

private:
    // Room for whole 16-byte and 4-word groups beyond the 25 squares; the spare entries
    // stay 0, so they are never occupied, fit no number and accept none.
    static constexpr int kBytes = 32;
    static constexpr int kWords = 28;

    bool Closes(int square, std::uint32_t available) const {
        return Upper(square) != 0 &&
               (StrictlyBetween(Lower(square), Upper(square)) & available) == 0;
    }

    alignas(16) std::array<std::uint8_t, kBytes> m_number;
    alignas(16) std::array<std::uint8_t, kBytes> m_lower;
    alignas(16) std::array<std::uint8_t, kBytes> m_upper;
    alignas(16) std::array<std::uint32_t, kWords> m_fits;
    std::uint32_t m_occupied;
};
