// Draws the match onto the scene: the board's tiles, the score panel, the round table and the round
// end.
#pragma once

#include "Move.h"
#include "SceneGeometry.h"

#include <string>

class CGame;
class CPictureSet;
class Surface;

class CScenePainter {
public:
    explicit CScenePainter(const CPictureSet& pictures) : m_pictures(pictures) {}

    void DrawCells(Surface& surface, const CGame& game) const;
    // The panel above the board and the round table below it; nothing before the first match.
    void DrawScorePanel(Surface& surface, const CGame& game) const;
    void DrawRoundTable(Surface& surface, const CGame& game) const;
    // The next-round message, or the result pictures once the match is over; for a full board.
    void DrawRoundEnd(Surface& surface, const CGame& game) const;
    // Shown over the scene while the computer searches.
    void DrawThinking(Surface& surface) const;
    // Frames every square that would accept the number held or chosen.
    void DrawNavigation(Surface& surface, const CGame& game, int number) const;
    // The keyboard's cursor: a ring around the square, apart from the navigation's frames.
    void DrawCursor(Surface& surface, int col, int row) const;
    // A square that refused a number: the cursor's ring, in red.
    void DrawRefusal(Surface& surface, int col, int row) const;
    // The hint: the number written on its square, and both its square and its tray slot
    // ringed, in a colour of their own.
    void DrawHint(Surface& surface, const Move& hint, ScenePoint traySlot) const;
    // One frame of the text that grows and rises from the finishing drop, for step v.
    void DrawFinishFrame(Surface& surface, const CGame& game, int v) const;
    // One frame of the result pictures sliding to their places, for step v.
    void DrawResultFrame(Surface& surface, const CGame& game, int v) const;

    // "player" and "com<level>" against the computer, "player1" and "player2" between persons.
    static std::string SideLabel(const CGame& game, int side);

private:
    // The result pictures, moved by d pixels (d <= 0) from their places along their slide.
    void DrawResultPictures(Surface& surface, const CGame& game, int d) const;

    const CPictureSet& m_pictures;
};
