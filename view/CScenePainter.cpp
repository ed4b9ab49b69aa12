// The match's part of the scene: tiles on their squares, the panel above the board, the table
// below.
#include "CScenePainter.h"

#include "CGame.h"
#include "CPictureSet.h"
#include "DrawPrimitives.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "StringIds.h"
#include "StringTable.h"
#include "Surface.h"
#include "Tray.h"

#include <algorithm>

namespace {

// The panel above the board (its places in SceneGeometry.h).
constexpr ScenePoint kRoundNumberAt{203, 30};
constexpr int kRoundNumberHeight = 25;
constexpr int kSideLabelHeight = 16;
constexpr int kUnderlineY = 25;
constexpr int kUnderlineHalfLength = 25;
constexpr int kUnderlineWidth = 6;
constexpr int kLargeShadowOffset = 2;
constexpr int kSmallShadowOffset = 1;

// The round table below the board: a label column, one column per round, the totals column.
// It is centred by moving its left edge 13 pixels left for every round of the match.
constexpr int kTableLeftForNoRounds = 152;
constexpr int kTableShiftPerRound = 13;
constexpr int kTableRowTop[3] = {265, 281, 297};
constexpr int kTableRowHeight = 15;
constexpr int kTableGap = 1;
constexpr int kLabelColumnWidth = 50;
constexpr int kRoundColumnWidth = 29;
constexpr int kTotalsColumnWidth = 39;
constexpr int kTableTextHeight = 15;

// The round end: a message across the board (at kMessageAt), or the result scrolls over it.
// The computer's thinking is shown in the same place as the message.
constexpr int kScrollTop = 74;
constexpr int kScrollWidth = 120;
constexpr int kLeftScrollLeft = 22;
constexpr int kCentreScrollLeft = 104;
constexpr int kRightScrollLeft = 186;
constexpr int kScrollLabelDrop = 30;
constexpr int kScrollLabelHeight = 18;
// The scrolls slide in from beyond the scene's edges and stop this far along their path.
constexpr int kResultSlideLength = 142;

// The hint's number, written on the empty square it should go to.
constexpr int kHintNumberHeight = 20;

// The finish text grows to its full size as it rises this far above the finishing drop.
constexpr int kFinishRise = 40;
constexpr int kFinishShadowOffset = 2;

int TableLeft(int rounds) {
    return kTableLeftForNoRounds - kTableShiftPerRound * rounds;
}

// One column of the table: three boxes, a heading and, when given, the two sides' entries.
void DrawTableColumn(Surface& surface, int left, int width, const std::string& heading,
                     const std::string& side0, const std::string& side1) {
    for (int top : kTableRowTop) {
        surface.FillRect(left, top, left + width, top + kTableRowHeight, kTableGreen, kTableGreen);
    }
    // Odd widths centre their texts on the middle pixel, even ones just right of the middle.
    const int centre = left + (width + 1) / 2;
    const std::string texts[3] = {heading, side0, side1};
    for (int row = 0; row < 3; ++row) {
        if (!texts[row].empty()) {
            DrawLabel(surface, kTableTextHeight, kWhite, true, centre, kTableRowTop[row],
                      texts[row]);
        }
    }
}

} // namespace

std::string CScenePainter::SideLabel(const CGame& game, int side) {
    if (game.Level() == kTwoPersons) {
        return LoadString(side == 0 ? IDS_SIDE_PLAYER1 : IDS_SIDE_PLAYER2);
    }
    if (side == 0) {
        return LoadString(IDS_SIDE_PLAYER);
    }
    std::string label = LoadString(IDS_SIDE_COMPUTER);
    const size_t level = label.find("%d");
    if (level != std::string::npos) {
        label.replace(level, 2, std::to_string(game.Level()));
    }
    return label;
}

void CScenePainter::DrawCells(Surface& surface, const CGame& game) const {
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const CCell* cell = game.Cell(col, row);
            if (cell && !cell->IsEmpty()) {
                const ScenePoint at = SquareToPixel(col, row);
                DrawTile(surface, m_pictures, at.x, at.y, cell->m_number);
            }
        }
    }
}

void CScenePainter::DrawScorePanel(Surface& surface, const CGame& game) const {
    const CScoreTable* scores = game.Scores();
    if (!scores) {
        return;
    }
    surface.Copy(m_pictures.Emblem(), kEmblemAt.x, kEmblemAt.y);
    DrawShadowedLabel(surface, kRoundNumberHeight, kGold, false, kRoundNumberAt.x, kRoundNumberAt.y,
                      kSmallShadowOffset, std::to_string(game.Round()));
    if (!game.IsBoardFull()) {
        const int centre = kSideCentreX[game.Player()];
        surface.Line(centre - kUnderlineHalfLength, kUnderlineY, centre + kUnderlineHalfLength,
                     kUnderlineY, kUnderlineWidth, kGold);
    }
    int running[2];
    scores->GetRunning(running[0], running[1]);
    for (int side = 0; side < 2; ++side) {
        DrawLabel(surface, kSideLabelHeight, kBlack, false, kSideCentreX[side], kSideLabelTop,
                  SideLabel(game, side));
        DrawShadowedLabel(surface, kScoreHeight, kWhite, true, kSideCentreX[side], kScoreTop,
                          kLargeShadowOffset, std::to_string(running[side]));
    }
    DrawRoundTable(surface, game);
}

void CScenePainter::DrawRoundTable(Surface& surface, const CGame& game) const {
    const CScoreTable& scores = *game.Scores();
    const int rounds = game.Rounds();
    const int left = TableLeft(rounds);
    DrawTableColumn(surface, left, kLabelColumnWidth, "", SideLabel(game, 0), SideLabel(game, 1));

    int x = left + kLabelColumnWidth + kTableGap;
    for (int index = 0; index < rounds; ++index, x += kRoundColumnWidth + kTableGap) {
        int result0 = 0;
        int result1 = 0;
        scores.GetRound(index, result0, result1);
        // A round not played yet has no results to show.
        const bool played = result0 > 0;
        DrawTableColumn(surface, x, kRoundColumnWidth, std::to_string(index + 1),
                        played ? std::to_string(result0) : "",
                        played ? std::to_string(result1) : "");
    }

    const bool matchEnded = game.IsBoardFull() && game.IsMatchOver();
    int total0 = 0;
    int total1 = 0;
    scores.GetTotals(total0, total1);
    DrawTableColumn(surface, x, kTotalsColumnWidth, LoadString(IDS_TABLE_TOTAL),
                    matchEnded ? std::to_string(total0) : "",
                    matchEnded ? std::to_string(total1) : "");
}

void CScenePainter::DrawRoundEnd(Surface& surface, const CGame& game) const {
    if (!game.IsMatchOver()) {
        DrawShadowedLabel(surface, kMessageHeight, kWhite, false, kMessageAt.x, kMessageAt.y,
                          kLargeShadowOffset, LoadString(IDS_NEXT_ROUND));
        return;
    }
    DrawResultPictures(surface, game, 0);
}

void CScenePainter::DrawThinking(Surface& surface) const {
    DrawShadowedLabel(surface, kMessageHeight, kWhite, false, kMessageAt.x, kMessageAt.y,
                      kLargeShadowOffset, LoadString(IDS_THINKING));
}

void CScenePainter::DrawNavigation(Surface& surface, const CGame& game, int number) const {
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const CCell* cell = game.Cell(col, row);
            if (cell && cell->Fits(number)) {
                const ScenePoint at = SquareToPixel(col, row);
                DrawFrame(surface, at.x, at.y);
            }
        }
    }
}

void CScenePainter::DrawCursor(Surface& surface, int col, int row) const {
    const ScenePoint at = SquareToPixel(col, row);
    DrawRing(surface, at.x, at.y, kCursorWhite);
}

void CScenePainter::DrawRefusal(Surface& surface, int col, int row) const {
    const ScenePoint at = SquareToPixel(col, row);
    DrawRing(surface, at.x, at.y, kRefusalRed);
}

void CScenePainter::DrawHint(Surface& surface, const Move& hint, ScenePoint traySlot) const {
    const ScenePoint at = SquareToPixel(hint.col, hint.row);
    DrawRing(surface, at.x, at.y, kHintGreen);
    DrawRing(surface, traySlot.x, traySlot.y, kHintGreen);
    DrawShadowedLabel(surface, kHintNumberHeight, kHintGreen, false, at.x + kTileSize / 2,
                      at.y + (kTileSize - kHintNumberHeight) / 2, kSmallShadowOffset,
                      std::to_string(hint.number));
}

void CScenePainter::DrawFinishFrame(Surface& surface, const CGame& game, int v) const {
    const int b = std::min(v, kFinishRise);
    const int height = b / 2 + 1;
    const int level = 5 * b + 55;
    const int x = game.FinishX();
    const int y = game.FinishY() - b;
    const std::string finish = LoadString(IDS_FINISH);
    DrawLabel(surface, height, Colour{level, 80, 0}, false, x, y, finish);
    DrawLabel(surface, height, Colour{level, level, 255}, false, x - kFinishShadowOffset,
              y - kFinishShadowOffset, finish);
}

void CScenePainter::DrawResultFrame(Surface& surface, const CGame& game, int v) const {
    DrawResultPictures(surface, game, std::min(v - kResultSlideLength, 0));
}

void CScenePainter::DrawResultPictures(Surface& surface, const CGame& game, int d) const {
    int total0 = 0;
    int total1 = 0;
    game.Scores()->GetTotals(total0, total1);
    auto drawScroll = [&](const Picture& picture, int left, int top, const std::string& label) {
        surface.Copy(picture, left, top);
        if (!label.empty()) {
            DrawLabel(surface, kScrollLabelHeight, kBlack, false, left + kScrollWidth / 2,
                      top + kScrollLabelDrop, label);
        }
    };
    // A single scroll drops in from above, twice as fast as a pair slides in from the sides.
    const int dropTop = kScrollTop + 2 * d;
    if (total0 == total1) {
        drawScroll(m_pictures.Draw(), kCentreScrollLeft, dropTop, "");
        return;
    }
    const Picture& winner = m_pictures.Win();
    const Picture& loser = m_pictures.Lose();
    const bool side0Won = total0 > total1;
    if (game.Level() != kTwoPersons) {
        // Against the computer one scroll tells the person's result.
        drawScroll(side0Won ? winner : loser, kCentreScrollLeft, dropTop, SideLabel(game, 0));
        return;
    }
    drawScroll(side0Won ? winner : loser, kLeftScrollLeft + d, kScrollTop, SideLabel(game, 0));
    drawScroll(side0Won ? loser : winner, kRightScrollLeft - d, kScrollTop, SideLabel(game, 1));
}
