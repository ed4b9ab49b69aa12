// The search's board in bytes: its blocker passes and the scans for fitting numbers and squares.
#include "CWorkBoard.h"

#include "BoardScan.h"
#include "SquareBounds.h"

#include <bit>
#include <cassert>

namespace {

// The squares on either side of each square along its column and its row. A square on an
// edge has no line along it: the spare square 25, never occupied, stands in for both of
// that line's neighbours.
struct Lines {
    std::uint8_t above, below, left, right;
};
constexpr int kNowhere = kSquareCount;

constexpr std::array<Lines, kSquareCount> kLines = [] {
    std::array<Lines, kSquareCount> lines{};
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const bool column = row >= 1 && row < kBoardSize - 1;
            const bool across = col >= 1 && col < kBoardSize - 1;
            lines[SquareBit(col, row)] = {
                static_cast<std::uint8_t>(column ? SquareBit(col, row - 1) : kNowhere),
                static_cast<std::uint8_t>(column ? SquareBit(col, row + 1) : kNowhere),
                static_cast<std::uint8_t>(across ? SquareBit(col - 1, row) : kNowhere),
                static_cast<std::uint8_t>(across ? SquareBit(col + 1, row) : kNowhere)};
        }
    return lines;
}();

constexpr std::uint32_t kAllSquares = Bit(kSquareCount) - 1;

template <typename Visit> void ForEachSquare(std::uint32_t squares, const Visit& visit) {
    for (; squares != 0; squares &= squares - 1)
        visit(std::countr_zero(squares));
}

} // namespace

void CWorkBoard::Clear() {
    m_number.fill(0);
    m_lower.fill(0);
    m_upper.fill(0);
    m_fits.fill(0);
    m_occupied = 0;
}

void CWorkBoard::SetSquare(int square, int number, int lower, int upper, bool occupied) {
    assert(number >= 0 && number < kEndMark && lower >= 0 && upper <= kEndMark);
    m_lower[square] = static_cast<std::uint8_t>(lower);
    m_upper[square] = static_cast<std::uint8_t>(upper);
    m_number[square] = 0;
    m_occupied &= ~Bit(square);
    m_fits[square] = StrictlyBetween(lower, upper);
    if (number > 0 || occupied)
        Attach(square, number);
}

void CWorkBoard::Attach(int square, int number) {
    assert(IsEmpty(square));
    m_number[square] = static_cast<std::uint8_t>(number);
    m_occupied |= Bit(square);
    m_fits[square] = 0;
}

void CWorkBoard::ComputeBounds(int square) {
    const auto line = [this](int a, int b) {
        return LineInterval(!IsEmpty(a) && !IsEmpty(b), Number(a), Number(b));
    };
    const Lines& around = kLines[square];
    const SquareBounds bounds =
        CombineLines(line(around.above, around.below), line(around.left, around.right));
    m_lower[square] = static_cast<std::uint8_t>(bounds.lower);
    m_upper[square] = static_cast<std::uint8_t>(bounds.upper);
    m_fits[square] = StrictlyBetween(bounds.lower, bounds.upper);
}

void CWorkBoard::UpdateBlockers(std::uint32_t available) {
    bool closed = false;
    ForEachSquare(~m_occupied & kAllSquares, [&](int square) {
        ComputeBounds(square);
        if (Closes(square, available)) {
            Attach(square, 0);
            closed = true;
        }
    });
    // Squares visited before a blocker set in this pass see it only now; without a new
    // blocker every bound is already final.
    if (closed)
        ForEachSquare(~m_occupied & kAllSquares, [&](int square) { ComputeBounds(square); });
}

// Why this gives the pass's board. While available holds some number, a square's fate in
// the pass depends on the numbers beside it alone, not on blockers: a line through a
// blocker admits every number, so a square bounded by such lines alone keeps an available
// number inside, and a square with a line between two numbers has that line's bounds
// whether its other line runs through a blocker or has none. So the pass closes exactly
// the empty squares whose lines between two numbers leave no available number inside, in
// any order. A new number adds or narrows such lines for its neighbours only: the squares
// closed before stay closed, and only the neighbours can close now. A new blocker changes
// its neighbours' bounds, never whether they close.
void CWorkBoard::Place(int square, int number, std::uint32_t available) {
    assert(IsEmpty(square) && (available & StrictlyBetween(0, kEndMark)) != 0);
    Attach(square, number);
    std::uint32_t refresh = 0;
    ForEachSquare(kNeighbours[square] & ~m_occupied, [&](int neighbour) {
        ComputeBounds(neighbour);
        if (Closes(neighbour, available)) {
            Attach(neighbour, 0);
            refresh |= kNeighbours[neighbour];
        }
    });
    // The neighbours of one square never neighbour each other, so their bounds are final.
    ForEachSquare(refresh & ~m_occupied, [&](int other) { ComputeBounds(other); });
}

void CWorkBoard::Play(int square, int number, std::uint32_t tray) {
    // With no number left every bounded square closes; only the whole pass is sure of that.
    if ((tray & StrictlyBetween(0, kEndMark)) == 0) {
        Attach(square, number);
        UpdateBlockers(tray);
        return;
    }
    Place(square, number, tray);
    // The squares away from the new number keep their lines. After the pass before, each
    // bounded one fitted some number of the tray; those that fitted no other than this one
    // close now. A new blocker changes no other square's fate.
    std::uint32_t refresh = 0;
    ForEachSquare(EmptySquares(), [&](int other) {
        if ((m_fits[other] & Bit(number)) != 0 && (m_fits[other] & tray) == 0) {
            Attach(other, 0);
            refresh |= kNeighbours[other];
        }
    });
    ForEachSquare(refresh & ~m_occupied, [&](int other) { ComputeBounds(other); });
}

bool CWorkBoard::KeepsSquareAwayFrom(int square, std::uint32_t tray) const {
    // Only the neighbours of a new number gain or narrow a line; an open square has none
    // complete, so it fits nothing and is never closed.
    const std::uint32_t away = EmptySquares() & ~kNeighbours[square] & ~Bit(square);
    for (std::uint32_t squares = away; squares != 0; squares &= squares - 1) {
        const std::uint32_t fits = m_fits[std::countr_zero(squares)];
        if (fits == 0 || (fits & tray) != 0)
            return true;
    }
    return false;
}

std::uint32_t CWorkBoard::Lasting(std::uint32_t tray) const {
    std::uint32_t lasting = 0;
    ForEachSquare(EmptySquares(), [&](int square) {
        const std::uint32_t fits = m_fits[square] & tray;
        // Clearing the lowest number leaves another one when there are two.
        if (m_fits[square] == 0 || (fits & (fits - 1)) != 0)
            lasting |= Bit(square);
    });
    return lasting;
}

std::uint32_t CWorkBoard::Fitting() const {
    return board_scan::Fitting(m_fits);
}

std::uint32_t CWorkBoard::SquaresAccepting(int number) const {
    return board_scan::Accepting(m_lower, m_upper, number) & kAllSquares & ~m_occupied;
}

bool operator==(const CWorkBoard& a, const CWorkBoard& b) {
    if (a.m_occupied != b.m_occupied)
        return false;
    for (int square = 0; square < kSquareCount; ++square) {
        const bool same = a.IsEmpty(square) ? a.Lower(square) == b.Lower(square) &&
                                                  a.Upper(square) == b.Upper(square) &&
                                                  a.m_fits[square] == b.m_fits[square]
                                            : a.Number(square) == b.Number(square);
        if (!same)
            return false;
    }
    return true;
}
