// The keyboard's cursor on the board and the number chosen for it, until Enter or Space places it.
#pragma once

#include "BoardGeometry.h"
#include "Move.h"

#include <cstdint>

class CGame;

class CKeyboardCursor {
public:
    // The cursor shows once a key is used and hides at a press of the mouse.
    bool Shown() const { return m_bShown; }
    void Show() { m_bShown = true; }
    // Hides the cursor and drops the choice; the cursor keeps its square for the next time.
    void Hide();

    // Moves one square across and down, never off the board; the first key only shows it.
    void Move(int dCol, int dRow);
    // A digit typed at nowMs: it follows a single digit typed at most a second before when the
    // two make a number of the game (1 then 2 give 12), else it starts the number alone.
    void Type(int digit, std::int64_t nowMs);
    // Steps to the next larger (or smaller) tray number that the square accepts, round from
    // the end to the start; nothing when it accepts none.
    void Step(const CGame& game, bool larger);
    void DropChoice();

    int Col() const { return m_nCol; }
    int Row() const { return m_nRow; }
    // 0 when no number is chosen. A typed number need not be in the tray, nor fit the square.
    int Chosen() const { return m_nChosen; }
    // The chosen number on the cursor's square.
    ::Move Choice() const { return {m_nCol, m_nRow, m_nChosen}; }

private:
    bool m_bShown = false;
    // The middle square is never more than two steps from any other.
    int m_nCol = kBoardSize / 2;
    int m_nRow = kBoardSize / 2;
    int m_nChosen = 0;
    // The choice is one digit typed, which a second digit may extend until a second has gone.
    bool m_bOneDigit = false;
    std::int64_t m_nDigitTypedMs = 0;
};
