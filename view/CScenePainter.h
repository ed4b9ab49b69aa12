// Draws the match onto the scene: the board's tiles, the score panel, the round table and the round
// end.
#pragma once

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

    // "player" and "com<level>" against the computer, "player1" and "player2" between persons.
    static std::string SideLabel(const CGame& game, int side);

private:
    void DrawResultPictures(Surface& surface, const CGame& game) const;

    const CPictureSet& m_pictures;
};
