// The match's part of the scene: tiles on squares, the score panel, the round table, the round end.
#include "CScenePainter.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "SceneProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Draws single parts of the scene from a game onto a blank surface and checks them by pixels:
// plain areas, colour counts, the span of the ink, and comparison with the loaded pictures. Each
// test brings the game to the state it needs, calls one painter method and probes the result. A
// new surface is black, so black stands for untouched throughout, and a test that draws a second
// state takes a fresh surface for it. The round table and the scrolls of the match end run as
// parameterised tests over their own fixtures.
class ScenePainterTest : public SceneTest {
protected:
    CScenePainter painter{Pictures()};
    CGame game;
    Surface scene{kSceneWidth, kSceneHeight};
};

// The gold underline lies under one side's label: x 115-165 for side 0, 245-295 for side 1.
constexpr Region kUnderlineArea[2] = {{108, 19, 173, 32}, {238, 19, 303, 32}};

// The areas end at x 173 and begin again at x 238, so the gold round number on the emblem, between
// 190 and 216, is never counted as an underline.
int GoldUnder(const Surface& scene, int side) {
    return CountPixels(scene, kUnderlineArea[side], kGold);
}

// The leftmost and rightmost columns holding a pixel that is not black.
std::pair<int, int> InkSpan(const Surface& scene, Region region) {
    // The span starts inverted, so a region without ink gives a left greater than its right:
    // columns 0 to 9 would give 10 and -1. Otherwise both columns returned hold ink.
    int left = region.right;
    int right = region.left - 1;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (!(scene.PixelAt(x, y) == kBlack)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

TEST_F(ScenePainterTest, EveryOccupiedSquareShowsItsNumbersTileAndEmptySquaresShowNothing) {
    StartMatch(game, 0, 1);
    ASSERT_TRUE(PlaceFirstLegal(game));
    painter.DrawCells(scene, game);
    int occupied = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const CCell& cell = *game.Cell(col, row);
            const int x = 117 + 35 * col;
            const int y = 76 + 35 * row;
            if (cell.IsEmpty()) {
                // A tile covers 32 of the 35 pixels of the pitch; the 3 pixels between squares are
                // not looked at.
                EXPECT_TRUE(IsPlain(scene, {x, y, x + 32, y + 32}, kBlack));
            } else {
                ++occupied;
                EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(cell.m_number), x, y))
                    << "square " << col << ", " << row;
            }
        }
    }
    // Makes sure that tiles were really compared; a board without numbers would pass the loop
    // above on its empty squares alone.
    EXPECT_GE(occupied, 10);
}

TEST_F(ScenePainterTest, CellsOfNoDealDrawNothing) {
    painter.DrawCells(scene, game);
    EXPECT_TRUE(IsPlain(scene, {0, 0, kSceneWidth, kSceneHeight}, kBlack));
}

TEST_F(ScenePainterTest, PanelBeforeTheFirstMatchDrawsNothing) {
    painter.DrawScorePanel(scene, game);
    EXPECT_TRUE(IsPlain(scene, {0, 0, kSceneWidth, kSceneHeight}, kBlack));
}

TEST_F(ScenePainterTest, GoldUnderlineMarksTheSideToMove) {
    StartMatch(game, 0, 1);
    painter.DrawScorePanel(scene, game);
    EXPECT_GT(GoldUnder(scene, 0), 200);
    EXPECT_EQ(GoldUnder(scene, 1), 0);

    ASSERT_TRUE(PlaceFirstLegal(game));
    // A fresh surface keeps the gold of the first picture out of the second count.
    Surface next(kSceneWidth, kSceneHeight);
    painter.DrawScorePanel(next, game);
    EXPECT_EQ(GoldUnder(next, 0), 0);
    EXPECT_GT(GoldUnder(next, 1), 200);
}

TEST_F(ScenePainterTest, UnderlineSpansFromItsStartToItsEndUnderTheLabel) {
    StartMatch(game, 2, 1);
    painter.DrawScorePanel(scene, game);
    for (int x : {115, 140, 165}) {
        EXPECT_EQ(scene.PixelAt(x, 27), kGold) << "x " << x;
    }
    EXPECT_FALSE(scene.PixelAt(110, 25) == kGold);
    EXPECT_FALSE(scene.PixelAt(170, 25) == kGold);
}

TEST_F(ScenePainterTest, FullBoardShowsNoUnderline) {
    StartMatch(game, 0, 2);
    // The board is full but a second round is still to come, so the underline must go although the
    // match is not over.
    PlayOutRound(game);
    painter.DrawScorePanel(scene, game);
    EXPECT_EQ(GoldUnder(scene, 0), 0);
    EXPECT_EQ(GoldUnder(scene, 1), 0);
}

TEST_F(ScenePainterTest, PanelShowsTheEmblemWithTheGoldRoundNumberOnIt) {
    StartMatch(game, 0, 2);
    painter.DrawScorePanel(scene, game);
    const Picture& emblem = Pictures().Emblem();
    // The emblem is compared only down to y 29, where the round number begins to cover it.
    EXPECT_EQ(CountDifferences(scene, {186, 13, 220, 29}, emblem, 186, 13), 0);
    EXPECT_GT(CountPixels(scene, {190, 29, 216, 55}, kGold), 20);
    EXPECT_GT(CountPixels(scene, {190, 29, 216, 56}, kShadowGrey), 5);
}

TEST_F(ScenePainterTest, SideLabelsAndScoresAreCentredOverEachSide) {
    StartMatch(game, 0, 1);
    // Two numbers are placed, one by each side, before the panel is drawn.
    ASSERT_TRUE(PlaceFirstLegal(game));
    ASSERT_TRUE(PlaceFirstLegal(game));
    Surface labels(kSceneWidth, kSceneHeight);
    painter.DrawScorePanel(labels, game);
    for (int side = 0; side < 2; ++side) {
        // Centre 140 gives columns 95 to 184 and centre 270 gives 225 to 314, while the emblem
        // lies between 186 and 219.
        const int centre = side == 0 ? 140 : 270;
        // Within 45 pixels of its centre a side's part of the panel stays clear of the emblem.
        const Region score{centre - 45, 28, centre + 45, 62};
        const auto [left, right] = InkSpan(labels, score);
        EXPECT_NEAR((left + right) / 2.0, centre - 1, 3.0) << "score of side " << side;
        EXPECT_GT(CountPixels(labels, score, kWhite), 30);
        EXPECT_GT(CountPixels(labels, score, kShadowGrey), 10);
        const Region label{centre - 45, 10, centre + 45, 22};
        const auto [labelLeft, labelRight] = InkSpan(labels, label);
        EXPECT_NEAR((labelLeft + labelRight) / 2.0, centre, 3.0) << "label of side " << side;
    }
}

TEST(SideLabel, NamesThePersonAndTheComputerWithItsLevelOrTwoPlayers) {
    struct Case {
        int level;
        std::string side0;
        std::string side1;
    };
    // Level 0 is two persons. From level 1 on, side 0 is the person and side 1 carries the level
    // in its label. SideLabel is static, so neither a painter nor pictures are needed.
    for (const Case& c :
         {Case{0, "player1", "player2"}, Case{1, "player", "com1"}, Case{4, "player", "com4"}}) {
        CGame game;
        StartMatch(game, c.level, 1);
        EXPECT_EQ(CScenePainter::SideLabel(game, 0), c.side0);
        EXPECT_EQ(CScenePainter::SideLabel(game, 1), c.side1);
    }
}

// The leftmost and rightmost columns of the table's boxes.
std::pair<int, int> GreenSpan(const Surface& scene) {
    // Only the table's green counts, so white text does not matter. Without any green the result
    // is kSceneWidth and -1.
    int left = kSceneWidth;
    int right = -1;
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            if (scene.PixelAt(x, y) == kTableGreen) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// The boxes of a table of r rounds, (left, top, right, bottom) with right and bottom excluded.
std::vector<Region> TableBoxes(int rounds) {
    // One round gives left 139: a heading box from 139 to 189, the round's box from 190 to 219 and
    // the totals from 220 to 259. The boxes are listed row by row, so in the top row index 0 is
    // the heading, 1 to rounds are the rounds and rounds + 1 is the totals. Boxes are 15 high at a
    // pitch of 16, which leaves one pixel between rows.
    const int left = 152 - 13 * rounds;
    std::vector<Region> boxes;
    for (int top : {265, 281, 297}) {
        boxes.push_back({left, top, left + 50, top + 15});
        for (int i = 1; i <= rounds; ++i) {
            const int x = left + 51 + 30 * (i - 1);
            boxes.push_back({x, top, x + 29, top + 15});
        }
        const int x = left + 51 + 30 * rounds;
        boxes.push_back({x, top, left + 30 * rounds + 90, top + 15});
    }
    return boxes;
}

class RoundTableTest : public ScenePainterTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoundTableTest, BoxesLieAtTheirPlacesWithOnePixelGaps) {
    const int rounds = GetParam();
    StartMatch(game, 0, rounds);
    painter.DrawRoundTable(scene, game);
    for (const Region& box : TableBoxes(rounds)) {
        EXPECT_EQ(scene.PixelAt(box.left, box.top), kTableGreen);
        EXPECT_EQ(scene.PixelAt(box.right - 1, box.bottom - 1), kTableGreen);
        EXPECT_EQ(scene.PixelAt(box.left, box.bottom - 1), kTableGreen);
        // Right and bottom are excluded from a box, so box.right and box.bottom are already in the
        // gap. If a box grew by one pixel, one of these three checks would meet green.
        EXPECT_FALSE(scene.PixelAt(box.left - 1, box.top) == kTableGreen);
        EXPECT_FALSE(scene.PixelAt(box.right, box.bottom - 1) == kTableGreen);
        EXPECT_FALSE(scene.PixelAt(box.left, box.bottom) == kTableGreen);
    }
    SaveScreenshot(scene, "round-table-" + std::to_string(rounds));
}

TEST_P(RoundTableTest, TableBoxesSpanTheirWidthAndNothingIsDrawnAboveOrBelow) {
    const int rounds = GetParam();
    StartMatch(game, 0, rounds);
    painter.DrawRoundTable(scene, game);
    const int left = 152 - 13 * rounds;
    // This is the last green column, one less than the excluded right edge in TableBoxes. The rows
    // run from 265 to 297 + 15 = 312, which gives the two plain areas below.
    const int right = left + 30 * rounds + 89;
    EXPECT_EQ(GreenSpan(scene), (std::pair<int, int>{left, right}));
    EXPECT_TRUE(IsPlain(scene, {0, 0, kSceneWidth, 265}, kBlack));
    EXPECT_TRUE(IsPlain(scene, {0, 312, kSceneWidth, kSceneHeight}, kBlack));
}

INSTANTIATE_TEST_SUITE_P(OneToFourRounds, RoundTableTest, ::testing::Values(1, 2, 3, 4));

// Pins the formulas to plain numbers: one round gives 152 - 13 = 139 and 139 + 30 + 89 = 258, four
// rounds give 152 - 52 = 100 and 100 + 120 + 89 = 309.
TEST_F(ScenePainterTest, TableExtentIsFrom139To258ForOneRoundAnd100To309ForFour) {
    for (const auto& [rounds, left, right] : {std::tuple{1, 139, 258}, std::tuple{4, 100, 309}}) {
        CGame match;
        StartMatch(match, 0, rounds);
        Surface table(kSceneWidth, kSceneHeight);
        painter.DrawRoundTable(table, match);
        EXPECT_EQ(GreenSpan(table), (std::pair<int, int>{left, right}));
    }
}

// White text inside the two result rows of a column of the table.
int ResultInk(const Surface& scene, const Region& side0Box) {
    // Only the left and right of the box are used; the rows are fixed at the two result rows. A
    // box from the heading row therefore selects its column just as well.
    return CountPixels(scene, {side0Box.left, 281, side0Box.right, 312}, kWhite);
}

TEST_F(ScenePainterTest, FinishedRoundShowsItsResultsButTotalsWaitForTheMatchEnd) {
    StartMatch(game, 0, 2);
    PlayOutRound(game);
    painter.DrawRoundTable(scene, game);
    // For two rounds the top row has four boxes: 0 is the heading, 1 and 2 the rounds and 3 the
    // totals.
    const std::vector<Region> boxes = TableBoxes(2);
    const Region round1 = boxes[1];
    const Region round2 = boxes[2];
    const Region totals = boxes[3];
    EXPECT_GT(ResultInk(scene, round1), 10);
    EXPECT_EQ(ResultInk(scene, round2), 0);
    EXPECT_EQ(ResultInk(scene, totals), 0);
    SaveScreenshot(scene, "round-table-after-round-1");

    // The totals must stay empty in the second round too, not only on the full board of the first.
    StartNextRound(game);
    Surface playing(kSceneWidth, kSceneHeight);
    painter.DrawRoundTable(playing, game);
    EXPECT_EQ(ResultInk(playing, totals), 0);

    PlayOutRound(game);
    Surface ended(kSceneWidth, kSceneHeight);
    painter.DrawRoundTable(ended, game);
    EXPECT_GT(ResultInk(ended, round2), 10);
    EXPECT_GT(ResultInk(ended, totals), 10);
    SaveScreenshot(ended, "round-table-at-match-end");
}

TEST_F(ScenePainterTest, RoundNumbersAndTotalHeadingsAreCentredInTheirBoxes) {
    StartMatch(game, 0, 4);
    painter.DrawRoundTable(scene, game);
    const std::vector<Region> boxes = TableBoxes(4);
    for (int column = 1; column <= 5; ++column) {
        const Region& box = boxes[column];
        // The region leaves out the outermost pixels of the box, since InkSpan counts anything
        // that is not black and the box's green would widen the span.
        const auto [left, right] = InkSpan(scene, {box.left + 1, 266, box.right - 1, 279});
        // A round's box is 29 pixels wide and the totals box 39, so their middles lie about 15 and
        // 20 from the left.
        const int centre = column <= 4 ? box.left + 15 : box.left + 20;
        EXPECT_NEAR((left + right) / 2.0, centre, 2.5) << "column " << column;
    }
}

TEST_F(ScenePainterTest, NextRoundMessageIsCentredAcrossTheBoard) {
    StartMatch(game, 0, 2);
    PlayOutRound(game);
    painter.DrawRoundEnd(scene, game);
    EXPECT_GT(CountPixels(scene, {0, 160, kSceneWidth, 190}, kWhite), 100);
    EXPECT_GT(CountPixels(scene, {0, 162, kSceneWidth, 192}, kShadowGrey), 30);
    const auto [left, right] = InkSpan(scene, {0, 0, kSceneWidth, kSceneHeight});
    EXPECT_NEAR((left + right) / 2.0, 163, 3.0);
    // A round that does not end the match shows the message without scrolls, so nothing may be
    // drawn above it.
    EXPECT_TRUE(IsPlain(scene, {0, 0, kSceneWidth, 160}, kBlack));
    SaveScreenshot(scene, "round-end-next-round");
}

// The sentence is wide: at every resolution the scene is drawn at, it must stand whole on the
// scene, which clips what lies beyond its edges, so that no ink reaches the outermost columns.
TEST_F(ScenePainterTest, NextRoundMessageStandsWholeOnTheSceneAtEveryScale) {
    StartMatch(game, 0, 2);
    PlayOutRound(game);
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        Surface scaled(kSceneWidth, kSceneHeight, scale);
        painter.DrawRoundEnd(scaled, game);
        // The search runs over device pixels, not scene coordinates, so at scale 2 each column of
        // the doubled picture is looked at.
        int left = scaled.DeviceWidth();
        int right = -1;
        for (int y = 0; y < scaled.DeviceHeight(); ++y)
            for (int x = 0; x < scaled.DeviceWidth(); ++x)
                if (!(scaled.DevicePixelAt(x, y) == kBlack)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GT(left, 0) << "at scale " << scale;
        EXPECT_LT(right, scaled.DeviceWidth() - 1) << "at scale " << scale;
        // Also catches a message that was not drawn: left would then be the full width and right
        // -1, which the two checks above let pass.
        EXPECT_GT(right - left, scaled.DeviceWidth() * 3 / 4) << "at scale " << scale;
    }
}

enum class Scroll { Win, Lose, Draw };

// A scroll is 120 by 180 pixels with its top at y 74, so only its left edge varies. The label is
// missing on a draw.
struct ScrollAt {
    Scroll scroll;
    int left;
    bool labelled;
};

struct RoundEndCase {
    const char* name;
    int level;
    Outcome outcome;
    std::vector<ScrollAt> scrolls;
};

void PrintTo(const RoundEndCase& c, std::ostream* out) {
    *out << c.name;
}

bool InsideAScroll(const std::vector<ScrollAt>& scrolls, int x, int y) {
    for (const ScrollAt& at : scrolls) {
        // Right and bottom are excluded: a scroll at 104 covers columns 104 to 223 and rows 74 to
        // 253.
        if (at.left <= x && x < at.left + 120 && 74 <= y && y < 254) {
            return true;
        }
    }
    return false;
}

int InkOutside(const Surface& scene, const std::vector<ScrollAt>& scrolls) {
    int ink = 0;
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            ink += !InsideAScroll(scrolls, x, y) && !(scene.PixelAt(x, y) == kBlack) ? 1 : 0;
        }
    }
    return ink;
}

// The columns where the label band differs from the scroll under it.
std::pair<int, int> LabelSpan(const Surface& scene, const Picture& scroll, int scrollLeft) {
    // The scroll itself is not black, so ink is found by comparing with the picture in its own
    // coordinates: scene row 104 is picture row 30. If nothing differs, left comes out greater
    // than right.
    int left = scrollLeft + 120;
    int right = scrollLeft - 1;
    for (int y = 104; y < 122; ++y) {
        for (int x = scrollLeft; x < scrollLeft + 120; ++x) {
            if (!(scene.PixelAt(x, y) == scroll.PixelAt(x - scrollLeft, y - 74))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

class RoundEndTest : public ScenePainterTest, public ::testing::WithParamInterface<RoundEndCase> {
protected:
    const Picture& PictureOf(Scroll scroll) const {
        switch (scroll) {
        case Scroll::Win:
            return Pictures().Win();
        case Scroll::Lose:
            return Pictures().Lose();
        // Draw leaves the switch for the return below it, so the function returns a picture on
        // every path without a default label.
        case Scroll::Draw:
            break;
        }
        return Pictures().Draw();
    }
};

TEST_P(RoundEndTest, ResultScrollsLieAtTheirPlacesWithTheirLabels) {
    const RoundEndCase& c = GetParam();
    PlayMatchEndingIn(game, c.level, c.outcome);
    painter.DrawRoundEnd(scene, game);
    for (const ScrollAt& at : c.scrolls) {
        const Picture& picture = PictureOf(at.scroll);
        const int right = at.left + 120;
        // The label's character cell is 18 pixels high, 30 below the scroll's top.
        EXPECT_EQ(CountDifferences(scene, {at.left, 74, right, 104}, picture, at.left, 74), 0);
        EXPECT_EQ(CountDifferences(scene, {at.left, 122, right, 254}, picture, at.left, 74), 0);
        const int labelInk =
            CountDifferences(scene, {at.left, 104, right, 122}, picture, at.left, 74);
        if (at.labelled) {
            EXPECT_GT(labelInk, 20);
            const auto [left, right] = LabelSpan(scene, picture, at.left);
            EXPECT_NEAR((left + right) / 2.0, at.left + 60, 3.0);
        } else {
            EXPECT_EQ(labelInk, 0);
        }
    }
    // This also rules out the next-round message, whose ink would reach beyond the scrolls.
    EXPECT_EQ(InkOutside(scene, c.scrolls), 0) << "outside the scrolls the scene is untouched";
    SaveScreenshot(scene, std::string("round-end-") + c.name);
}

// Between two persons each side has its own scroll, side 0's at 22 and side 1's at 186. Against
// the computer one scroll at 104 shows the person's result, and a tie shows a single scroll there
// in both kinds of match.
INSTANTIATE_TEST_SUITE_P(
    EveryResult, RoundEndTest,
    ::testing::Values(
        RoundEndCase{"two-persons-side0-wins",
                     0,
                     Outcome::Side0Wins,
                     {{Scroll::Win, 22, true}, {Scroll::Lose, 186, true}}},
        RoundEndCase{"two-persons-side1-wins",
                     0,
                     Outcome::Side1Wins,
                     {{Scroll::Lose, 22, true}, {Scroll::Win, 186, true}}},
        RoundEndCase{"two-persons-tie", 0, Outcome::Tie, {{Scroll::Draw, 104, false}}},
        RoundEndCase{"computer-person-wins", 3, Outcome::Side0Wins, {{Scroll::Win, 104, true}}},
        RoundEndCase{"computer-person-loses", 3, Outcome::Side1Wins, {{Scroll::Lose, 104, true}}},
        RoundEndCase{"computer-tie", 3, Outcome::Tie, {{Scroll::Draw, 104, false}}}),
    [](const ::testing::TestParamInfo<RoundEndCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "computer-tie"
        // becomes "computertie". The screenshot keeps the name with its hyphens.
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

} // namespace
