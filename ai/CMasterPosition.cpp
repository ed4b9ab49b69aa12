// The Master search's position: placing a move with the rules' blocker pass, and its key.
#include "CMasterPosition.h"

#include "TraySet.h"

#include <array>
#include <bit>
#include <cassert>

namespace {

// A fixed sequence of well-mixed numbers (splitmix64 from a fixed start), so that every
// position has the same key in every run and on every machine.
constexpr std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// What stands on a square: a blocker (0) or a number (1 to 25).
constexpr int kContents = kEndMark;

struct Keys {
    std::array<std::array<std::uint64_t, kContents>, kSquareCount> square;
    std::array<std::uint64_t, kEndMark> tray;
    std::uint64_t side;
};

constexpr Keys kKeys = [] {
    Keys keys{};
    std::uint64_t next = 0x4B415A55524F0001u;
    for (auto& contents : keys.square)
        for (std::uint64_t& key : contents)
            key = Mix(next++);
    for (std::uint64_t& key : keys.tray)
        key = Mix(next++);
    keys.side = Mix(next++);
    return keys;
}();

// The numbers of the game, without the end mark.
constexpr std::uint32_t kNumbers = StrictlyBetween(0, kEndMark);

} // namespace

void CMasterPosition::Clear() {
    m_board.Clear();
    m_tray = 0;
    m_key = 0;
}

void CMasterPosition::SetCell(int col, int row, int number, int lower, int upper, bool occupied) {
    const int square = SquareBit(col, row);
    if (!m_board.IsEmpty(square))
        m_key ^= kKeys.square[square][m_board.Number(square)];
    m_board.SetSquare(square, number, lower, upper, occupied);
    if (!m_board.IsEmpty(square))
        m_key ^= kKeys.square[square][number];
    SetTray(GameTray());
}

void CMasterPosition::SetTray(std::uint32_t tray) {
    for (std::uint32_t numbers = (m_tray ^ tray) & kNumbers; numbers != 0; numbers &= numbers - 1)
        m_key ^= kKeys.tray[std::countr_zero(numbers)];
    m_tray = tray;
}

int CMasterPosition::Play(const MasterMove& move) {
    const int square = move.square;
    const int number = move.number;
    assert(m_board.IsEmpty(square) && (Fits(square) & Bit(number)) != 0);
    const std::uint32_t emptyBefore = m_board.EmptySquares();
    m_tray &= ~Bit(number);
    m_board.Play(square, number, m_tray);
    m_key ^= kKeys.square[square][number] ^ kKeys.tray[number] ^ kKeys.side;
    for (std::uint32_t closed = emptyBefore & ~m_board.EmptySquares() & ~Bit(square); closed != 0;
         closed &= closed - 1)
        m_key ^= kKeys.square[std::countr_zero(closed)][0];
    return IsFull() ? 2 * number : number;
}

int CMasterPosition::PointsAfterPass(const MasterMove& move) const {
    if (m_board.KeepsSquareAwayFrom(move.square, m_tray & ~Bit(move.number)))
        return move.number;
    CMasterPosition after = *this;
    return after.Play(move);
}
