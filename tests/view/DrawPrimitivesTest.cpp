// The drawing primitives: the navigation frame's ring, background restoring and labels.
#include "DrawPrimitives.h"

#include "SceneColours.h"
#include "SceneGeometry.h"
#include "SceneProbe.h"

#include <gtest/gtest.h>

namespace {

using DrawPrimitivesTest = SceneTest;

// Draws onto fresh surfaces and checks the result pixel by pixel, against fixed colours, pixel
// counts or the source pictures. Each test makes its own Surface, so no drawing carries over to
// the next; tiles and background come from the fixture's Pictures(). Rectangles are left, top,
// right, bottom with the last two excluded. A frame or tile is placed by its top left corner, a
// label by its horizontal middle and the top of its cell.
TEST_F(DrawPrimitivesTest, FramePaintsTheRingJustInsideASquareAndNothingElse) {
    Surface scene(kSceneWidth, kSceneHeight);
    const ScenePoint square = SquareToPixel(2, 3);
    DrawFrame(scene, square.x, square.y);
    for (int y = square.y - 2; y < square.y + 34; ++y) {
        for (int x = square.x - 2; x < square.x + 34; ++x) {
            const bool onRing = (x == square.x + 1 || x == square.x + 30 || y == square.y + 1 ||
                                 y == square.y + 30) &&
                                x >= square.x + 1 && x <= square.x + 30 && y >= square.y + 1 &&
                                y <= square.y + 30;
            EXPECT_EQ(scene.PixelAt(x, y), onRing ? kNavigationOrange : kBlack)
                << "at (" << x << ", " << y << ")";
        }
    }
    // The loop looks no farther than 2 pixels around the square; this count catches orange
    // elsewhere. A ring from 1 to 30 has 30 + 30 + 28 + 28 = 116 pixels, which is 4 * 29.
    EXPECT_EQ(CountPixels(scene, {0, 0, kSceneWidth, kSceneHeight}, kNavigationOrange), 4 * 29);
}

TEST_F(DrawPrimitivesTest, FrameLeavesTheTilesOutermostRingAndInsideUntouched) {
    Surface scene(kSceneWidth, kSceneHeight);
    DrawTile(scene, Pictures(), 117, 76, 5);
    DrawFrame(scene, 117, 76);
    const Picture& tile = Pictures().Tile(5);
    // The tile's top row, then its left column: offset 0, just outside the ring at offsets 1 and
    // 30. The inside runs from offset 2 to 29, hence 119 up to but not including 147.
    EXPECT_EQ(CountDifferences(scene, {117, 76, 149, 77}, tile, 117, 76), 0);
    EXPECT_EQ(CountDifferences(scene, {117, 76, 118, 108}, tile, 117, 76), 0);
    EXPECT_EQ(CountDifferences(scene, {119, 78, 147, 106}, tile, 117, 76), 0);
    EXPECT_EQ(CountPixels(scene, {118, 77, 148, 107}, kNavigationOrange), 4 * 29);
}

TEST_F(DrawPrimitivesTest, RestoringTheBackgroundErasesATile) {
    Surface scene(kSceneWidth, kSceneHeight);
    DrawBackground(scene, Pictures());
    DrawTile(scene, Pictures(), 14, 22, 9);
    // Without this the test would also pass if the tile had never been drawn.
    ASSERT_TRUE(ShowsPicture(scene, Pictures().Tile(9), 14, 22));
    RestoreBackground(scene, Pictures(), 14, 22);
    EXPECT_EQ(
        CountDifferences(scene, {0, 0, kSceneWidth, kSceneHeight}, Pictures().Background(), 0, 0),
        0);
}

TEST_F(DrawPrimitivesTest, BackgroundCoversTheWholeScene) {
    Surface scene(kSceneWidth, kSceneHeight);
    DrawBackground(scene, Pictures());
    EXPECT_GE(Pictures().Background().Width(), kSceneWidth);
    EXPECT_GE(Pictures().Background().Height(), kSceneHeight);
    EXPECT_EQ(
        CountDifferences(scene, {0, 0, kSceneWidth, kSceneHeight}, Pictures().Background(), 0, 0),
        0);
}

TEST_F(DrawPrimitivesTest, ShadowedLabelPutsTheShadowDownAndRightOfTheText) {
    Surface scene(kSceneWidth, kSceneHeight);
    DrawShadowedLabel(scene, 25, kWhite, false, 164, 100, 2, "88");
    int whiteBottom = 0;
    int greyBottom = 0;
    int whiteRight = 0;
    int greyRight = 0;
    for (int y = 90; y < 140; ++y) {
        for (int x = 120; x < 210; ++x) {
            if (scene.PixelAt(x, y) == kWhite) {
                whiteBottom = std::max(whiteBottom, y);
                whiteRight = std::max(whiteRight, x);
            } else if (scene.PixelAt(x, y) == kShadowGrey) {
                greyBottom = std::max(greyBottom, y);
                greyRight = std::max(greyRight, x);
            }
        }
    }
    // The text may cover part of its shadow, but the shadow's last row and last column reach past
    // the text, so the maxima differ by exactly the offset passed in.
    EXPECT_EQ(greyBottom - whiteBottom, 2);
    EXPECT_EQ(greyRight - whiteRight, 2);
}

TEST_F(DrawPrimitivesTest, LabelIsCentredOnXWithItsCellTopAtY) {
    Surface scene(kSceneWidth, kSceneHeight);
    DrawLabel(scene, 16, kWhite, false, 164, 100, "player");
    const int ink = CountPixels(scene, {0, 0, kSceneWidth, kSceneHeight}, kWhite);
    EXPECT_GT(ink, 50);
    // The same count inside the band as in the whole scene means that no ink lies outside it:
    // first the 16 rows of the cell, then 30 columns either side of 164.
    EXPECT_EQ(CountPixels(scene, {0, 100, kSceneWidth, 116}, kWhite), ink);
    EXPECT_EQ(CountPixels(scene, {134, 100, 194, 116}, kWhite), ink);
    // Letters are not symmetric, so the halves may differ by a quarter of the ink: of 200 pixels,
    // 75 and 125 still pass.
    EXPECT_NEAR(CountPixels(scene, {0, 100, 164, 116}, kWhite),
                CountPixels(scene, {164, 100, kSceneWidth, 116}, kWhite), ink / 4.0);
}

} // namespace
