// The view's repaint: the composed scene in the window, before and during a match.
#include "CKazuroView.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

namespace {

using ViewSceneTest = ViewTest;

// Draws the view through the fixture and compares the screen with the source pictures or counts
// pixels of one colour, before a match, at its start and across two repaints. Each test calls Draw
// before it reads Screen.
TEST_F(ViewSceneTest, BeforeTheFirstMatchTheSceneIsTheBackgroundAlone) {
    const size_t cues = sound.log.size();
    Draw();
    const auto screen = Screen();
    EXPECT_EQ(
        CountDifferences(*screen, {0, 0, kSceneWidth, kSceneHeight}, Pictures().Background(), 0, 0),
        0);
    EXPECT_EQ(sound.log.size(), cues) << "nothing else happens";
    SaveScreenshot(*screen, "scene-before-a-match");
}

TEST_F(ViewSceneTest, MatchStartShowsSeedsTrayPanelAndTable) {
    StartMatch(2, 3);
    Draw();
    const auto screen = Screen();
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const CCell& cell = *view->Game().Cell(col, row);
            // Squares are 32 pixels wide with a pitch of 35, so column 2 starts at 117 + 70 = 187.
            const int x = 117 + 35 * col;
            const int y = 76 + 35 * row;
            const Picture& expected =
                cell.IsEmpty() ? Pictures().Background() : Pictures().Tile(cell.m_number);
            // The origin is where the picture's top-left lies in the scene: the background covers
            // the scene from 0, 0, a tile starts at its own square.
            const int originX = cell.IsEmpty() ? 0 : x;
            const int originY = cell.IsEmpty() ? 0 : y;
            EXPECT_EQ(CountDifferences(*screen, {x, y, x + 32, y + 32}, expected, originX, originY),
                      0)
                << "square " << col << ", " << row;
        }
    }
    // The tray fills two to a row: k = 5 is odd, so it is at x = 49, y = 22 + 35 * 2 = 92.
    for (int k = 0; k < 16; ++k) {
        EXPECT_TRUE(ShowsPicture(*screen, Pictures().Tile(g_tray[k]), k % 2 == 0 ? 14 : 49,
                                 22 + 35 * (k / 2)));
    }
    EXPECT_GT(CountPixels(*screen, {108, 19, 173, 32}, kGold), 200) << "the person is to move";
    EXPECT_EQ(screen->PixelAt(113, 265), kTableGreen) << "three rounds put the table at 113";
    // With the check above, this pins the table's left edge to the exact pixel.
    EXPECT_FALSE(screen->PixelAt(112, 265) == kTableGreen);
    SaveScreenshot(*screen, "scene-start-of-match");
}

TEST_F(ViewSceneTest, SceneIsComposedOffScreenAndCopiedInOneBlock) {
    StartMatch(0, 1);
    Draw();
    // The first drawing gets its own surface, so the second Draw cannot alter what it is compared
    // with.
    Surface first(kSceneWidth, kSceneHeight);
    first.Copy(*Screen(), 0, 0);
    Draw();
    EXPECT_EQ(CountDifferences(first, *Screen()), 0) << "a repaint changes nothing";
}

} // namespace
