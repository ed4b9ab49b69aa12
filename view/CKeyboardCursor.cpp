// Moves the keyboard's cursor, reads typed numbers and steps through the numbers a square accepts.
#include "CKeyboardCursor.h"

#include "CGame.h"
#include "Tray.h"

#include <algorithm>
#include <vector>

namespace {

// The largest number of the game; the end mark follows it.
constexpr int kLargestNumber = kEndMark - 1;
constexpr int kDigitBase = 10;
// A digit waits this long for a second one; a person who types 1 and 2 for 12 takes far less.
constexpr std::int64_t kSecondDigitWaitMs = 1000;

} // namespace

void CKeyboardCursor::Hide() {
    m_bShown = false;
    DropChoice();
}

void CKeyboardCursor::Move(int dCol, int dRow) {
    if (!m_bShown) {
        m_bShown = true;
        return;
    }
    m_nCol = std::clamp(m_nCol + dCol, 0, kBoardSize - 1);
    m_nRow = std::clamp(m_nRow + dRow, 0, kBoardSize - 1);
}

void CKeyboardCursor::Type(int digit, std::int64_t nowMs) {
    m_bShown = true;
    const int twoDigits = m_nChosen * kDigitBase + digit;
    const bool waiting = m_bOneDigit && nowMs - m_nDigitTypedMs <= kSecondDigitWaitMs;
    m_nDigitTypedMs = nowMs;
    if (waiting && m_nChosen != 0 && twoDigits <= kLargestNumber) {
        m_nChosen = twoDigits;
        m_bOneDigit = false;
    } else {
        m_nChosen = digit;
        m_bOneDigit = true;
    }
}

void CKeyboardCursor::Step(const CGame& game, bool larger) {
    m_bShown = true;
    std::vector<int> accepted;
    for (int number : TrayNumbers())
        if (game.CanDrop(m_nCol, m_nRow, number))
            accepted.push_back(number);
    if (accepted.empty())
        return;
    // The tray is ascending, and so is the list of the numbers the square accepts.
    const auto next = larger ? std::upper_bound(accepted.begin(), accepted.end(), m_nChosen)
                             : std::lower_bound(accepted.begin(), accepted.end(), m_nChosen);
    if (larger)
        m_nChosen = next == accepted.end() ? accepted.front() : *next;
    else
        m_nChosen = next == accepted.begin() ? accepted.back() : *(next - 1);
    m_bOneDigit = false;
}

void CKeyboardCursor::DropChoice() {
    m_nChosen = 0;
    m_bOneDigit = false;
}
