// The frames shown during play: the navigation frames, the thinking text, the finish and result
// frames.
#include "CScenePainter.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "SceneProbe.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Paints single frames of play and compares their pixels with what the game says or with the
// pictures used. The fixture gives each test its own painter, game and blank scene; a game is
// first brought to the wanted state by the MatchSetup helpers and then handed to a painter call
// with a step number. The tray and the held number are globals shared with the code under test, so
// they outlive a fixture.
class FramesTest : public SceneTest {
protected:
    // The held number is put back to 0 because the test with nothing held reads it without setting
    // it.
    void TearDown() override { g_heldNumber = 0; }
    CScenePainter painter{Pictures()};
    CGame game;
    Surface scene{kSceneWidth, kSceneHeight};
};

bool IsFramed(const Surface& scene, int col, int row) {
    const ScenePoint at = SquareToPixel(col, row);
    // Two opposite corners of the ring stand for the whole frame; a caller that needs the full
    // ring counts its pixels as well.
    return scene.PixelAt(at.x + 1, at.y + 1) == kNavigationOrange &&
           scene.PixelAt(at.x + 30, at.y + 30) == kNavigationOrange;
}

TEST_F(FramesTest, NavigationFramesExactlyTheSquaresThatAcceptTheHeldNumber) {
    StartMatch(game, 0, 1);
    ASSERT_TRUE(PlaceFirstLegal(game));
    ASSERT_TRUE(PlaceFirstLegal(game));
    for (int k = 0; g_tray[k] != kEndMark; ++k) {
        // A new surface for each number, since frames drawn for the last one would stay and be
        // counted again.
        Surface frames(kSceneWidth, kSceneHeight);
        g_heldNumber = g_tray[k];
        painter.DrawNavigation(frames, game, g_heldNumber);
        int framed = 0;
        for (int row = 0; row < kBoardSize; ++row) {
            for (int col = 0; col < kBoardSize; ++col) {
                EXPECT_EQ(IsFramed(frames, col, row), game.CanDrop(col, row, g_heldNumber))
                    << "number " << g_heldNumber << " on " << col << ", " << row;
                framed += IsFramed(frames, col, row) ? 1 : 0;
            }
        }
        // IsFramed looks at corners only, so the total finds broken or stray frames: 5 framed
        // squares must give 5 * 116 = 580 orange pixels.
        EXPECT_EQ(CountPixels(frames, {0, 0, kSceneWidth, kSceneHeight}, kNavigationOrange),
                  framed * 4 * 29);
    }
}

TEST_F(FramesTest, NothingHeldFramesNothing) {
    StartMatch(game, 0, 1);
    painter.DrawNavigation(scene, game, g_heldNumber);
    EXPECT_TRUE(IsPlain(scene, {0, 0, kSceneWidth, kSceneHeight}, kBlack));
}

TEST_F(FramesTest, ThinkingTextIsCentredWhereTheNextRoundMessageGoes) {
    painter.DrawThinking(scene);
    int left = kSceneWidth;
    int right = 0;
    int top = kSceneHeight;
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            if (scene.PixelAt(x, y) == kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        }
    }
    EXPECT_NEAR((left + right) / 2.0, 162, 2.5);
    EXPECT_GE(top, 162);
    // With no white at all, top keeps its start value kSceneHeight, so this limit also fails a
    // blank scene.
    EXPECT_LE(top, 170);
    EXPECT_GT(CountPixels(scene, {0, 164, kSceneWidth, 192}, kShadowGrey), 30);
}

// The finish text's upper copy: its ink's horizontal middle and its top row.
struct Ink {
    // The limits start inside out, so the first matching pixel sets them. A count of 0 means that
    // they say nothing.
    int count = 0;
    int left = kSceneWidth;
    int right = -1;
    int top = kSceneHeight;
};

Ink InkOf(const Surface& scene, Colour colour) {
    Ink ink;
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            // Only the exact colour counts, so pixels blended at the edges of letters are left
            // out.
            if (scene.PixelAt(x, y) == colour) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
            }
        }
    }
    return ink;
}

TEST_F(FramesTest, FinishTextRisesFortyPixelsAndTurnsWhiteOnOrangeRed) {
    StartMatch(game, 0, 1);
    PlayOutRound(game);
    painter.DrawFinishFrame(scene, game, 40);
    // Red and green follow the step as 55 + 5 * step: 55 at step 0, 155 at step 20 and 255 at step
    // 40.
    const Ink text = InkOf(scene, Colour{255, 255, 255});
    const Ink shadow = InkOf(scene, Colour{255, 80, 0});
    EXPECT_GT(text.count, 60);
    EXPECT_GT(shadow.count, 10);
    EXPECT_NEAR((text.left + text.right) / 2.0, game.FinishX() - 2, 2.5);
    // The cell's top is 2 above the drop point and rises one pixel a step: 40 + 2 = 42 here, 20 +
    // 2 = 22 at step 20. Ink may begin up to 8 rows lower.
    EXPECT_GE(text.top, game.FinishY() - 42);
    EXPECT_LE(text.top, game.FinishY() - 42 + 8);
    EXPECT_GT(shadow.right, text.right);

    Surface later(kSceneWidth, kSceneHeight);
    painter.DrawFinishFrame(later, game, 160);
    EXPECT_EQ(CountDifferences(scene, later), 0) << "the text stops growing at step 40";
}

TEST_F(FramesTest, FinishTextStartsAsASpeckAtTheDropPoint) {
    StartMatch(game, 0, 1);
    PlayOutRound(game);
    painter.DrawFinishFrame(scene, game, 0);
    const Ink start = InkOf(scene, Colour{55, 55, 255});
    Surface grown(kSceneWidth, kSceneHeight);
    painter.DrawFinishFrame(grown, game, 20);
    const Ink half = InkOf(grown, Colour{155, 155, 255});
    EXPECT_LT(start.count, half.count);
    EXPECT_GT(half.count, 10);
    EXPECT_GE(half.top, game.FinishY() - 22);
}

TEST_F(FramesTest, ResultFrameAtTheEndOfTheSlideIsTheStaticResult) {
    for (int level : {0, 2}) {
        CGame match;
        PlayMatchEndingIn(match, level, Outcome::Side0Wins);
        Surface still(kSceneWidth, kSceneHeight);
        painter.DrawRoundEnd(still, match);
        // The slide ends at step 142; later steps must show the same picture and not move on.
        for (int v : {142, 200, 750}) {
            Surface frame(kSceneWidth, kSceneHeight);
            painter.DrawResultFrame(frame, match, v);
            EXPECT_EQ(CountDifferences(frame, still), 0) << "level " << level << ", step " << v;
        }
    }
}

TEST_F(FramesTest, ResultScrollsStartOutsideTheScene) {
    for (const auto& [level, outcome] :
         {std::pair{0, Outcome::Side1Wins}, std::pair{0, Outcome::Tie},
          std::pair{3, Outcome::Side1Wins}}) {
        CGame match;
        PlayMatchEndingIn(match, level, outcome);
        Surface frame(kSceneWidth, kSceneHeight);
        painter.DrawResultFrame(frame, match, 0);
        // At step 0 the shift is 2 * 142 = 284 pixels, so a single scroll's top would stand at 74
        // - 284 = -210.
        EXPECT_TRUE(IsPlain(frame, {0, 0, kSceneWidth, kSceneHeight}, kBlack)) << level;
    }
}

TEST_F(FramesTest, PairOfScrollsSlidesInFromBothSides) {
    PlayMatchEndingIn(game, 0, Outcome::Side0Wins);
    painter.DrawResultFrame(scene, game, 100);
    // d = -42: the win scroll's right part from x 0, the lose scroll at 228.
    const Picture& win = Pictures().Win();
    const Picture& lose = Pictures().Lose();
    // Rows 74 to 99 are the first 26 of the scroll, above the rows where a label is written.
    EXPECT_EQ(CountDifferences(scene, {0, 74, 78, 100}, win, -20, 74), 0);
    EXPECT_EQ(CountDifferences(scene, {228, 74, 328, 100}, lose, 228, 74), 0);
}

TEST_F(FramesTest, SingleScrollDropsInFromAbove) {
    PlayMatchEndingIn(game, 2, Outcome::Side0Wins);
    painter.DrawResultFrame(scene, game, 100);
    // d = -42: the scroll's top at 74 - 84 = -10.
    const Picture& win = Pictures().Win();
    EXPECT_EQ(CountDifferences(scene, {104, 0, 224, 20}, win, 104, -10), 0);
    EXPECT_EQ(CountDifferences(scene, {104, 40, 224, 170}, win, 104, -10), 0);
    // With the top at -10, rows 20 to 37 are the scroll's own rows 30 to 47. The label is written
    // over them, so there the scene must differ from the bare picture, while the parts above and
    // below match it.
    EXPECT_GT(CountDifferences(scene, {104, 20, 224, 38}, win, 104, -10), 20) << "its label";
}

} // namespace
