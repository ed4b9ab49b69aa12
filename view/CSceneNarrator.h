// The scene in words for screen readers, and the news of what happens in the match, told in the
// program's language.
#pragma once

#include "BoardGeometry.h"
#include "Move.h"
#include "SceneAccount.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CGame;
class CKeyboardCursor;

// What the view shows over the match: the keyboard's cursor with its chosen number, the hint,
// and the navigation's frames, which are on when the match allows them.
struct SceneMarks {
    const CKeyboardCursor& cursor;
    const std::optional<Move>& hint;
    bool navigation = false;
};

class CSceneNarrator {
public:
    // The scene as a sighted person sees it: each square's number, "empty" (with the numbers it
    // takes, under navigation) or "blocked", the tray's numbers, the sides' scores, the round,
    // and the news told since it was last announced.
    SceneAccount Describe(const CGame& game, const SceneMarks& marks) const;
    // The words of one square, the marks on it included.
    std::string SquareWords(const CGame& game, const SceneMarks& marks, int col, int row) const;

    // The board before a move is tried, so that the blockers the move brings are told with it.
    void NoteBoard(const CGame& game);
    // The move just placed: who placed what where, the blockers it brought, and the finish
    // with the round's end and the match's that it made.
    void TellMove(const CGame& game);
    // Why the rules refused to place the move for the side to move.
    void TellRefusal(const CGame& game, const Move& move);
    // A round dealt, dealt again or put back as it stood: which it is, and who is to move.
    void TellRound(const CGame& game);
    // Undo or Redo changed the round: who is to move now.
    void TellUndo(const CGame& game, bool redo);
    void TellHint(const Move& hint);
    // A board that is full at the end of the match takes no more moves.
    void TellMatchEnded();
    // Enter with no number chosen.
    void TellNothingChosen();
    // The square under the cursor, after its chosen number changed. It tells the moment only:
    // whatever is told after it before the news is announced takes its place.
    void TellCursorSquare(const CGame& game, const SceneMarks& marks);

    // Whether some news was told since it was last announced; then it is announced.
    bool HasNews() const { return !m_bAnnounced && !m_news.empty(); }
    void NewsAnnounced() { m_bAnnounced = true; }

private:
    void TellRoundEnd(const CGame& game);
    // Adds a sentence to the news; once the news was announced, the sentence starts new news.
    void Tell(std::string sentence);

    std::vector<std::string> m_news;
    bool m_bAnnounced = false;
    // The news ends in the words of the cursor's square.
    bool m_bSquareLast = false;
    // The squares blocked before the move in play was tried.
    std::array<bool, kSquareCount> m_blocked{};
};
