// The tray's slots: which pixels pick which number, the slot centres, and the tiles drawn on them.
#include "CTray.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneProbe.h"
#include "Tray.h"

#include <gtest/gtest.h>

namespace {

// Takes the first number out again and again, as those behind it move up to position 0. TrayCount
// counts the end mark too, so 1 means no numbers. The slot limit ends the loop even if a removal
// takes nothing, and the assertion then reports it.
void EmptyTheTray() {
    for (int slot = 0; slot < kTraySlots && TrayCount() > 1; ++slot) {
        RemoveFromTray(g_tray[0]);
    }
    ASSERT_EQ(TrayCount(), 1) << "only the end mark is left";
}

class TrayTest : public ::testing::Test {
protected:
    // The tray is global, so each test deals afresh and doesn't inherit what an earlier one
    // removed.
    void SetUp() override { StartMatch(game, 1, 1); }
    CGame game;
    CTray tray;
};

class TrayDrawingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        StartMatch(game, 1, 1);
    }
    CGame game;
    CTray tray;
};

struct HitCase {
    int x;
    int y;
    int position; // the tray position hit, or -1 for none
};

TEST_F(TrayTest, SlotPicksOnItsAreaLessItsLeftmostColumnAndTopRow) {
    // Position k has its corner at x = 14 + 35 * (k % 2), y = 22 + 35 * (k / 2). Position 3
    // therefore starts at (49, 57) and first picks at (50, 58). Position 0 picks x 15 to 45 and y
    // 23 to 53; 46 and 54 are already outside.
    const HitCase cases[] = {
        {14, 30, -1}, {30, 22, -1}, {15, 23, 0},  {45, 53, 0},  {30, 53, 0},  {46, 30, -1},
        {30, 54, -1}, {50, 23, 1},  {49, 23, -1}, {80, 53, 1},  {81, 40, -1}, {15, 58, 2},
        {14, 58, -1}, {50, 58, 3},  {49, 58, -1}, {30, 57, -1}, {47, 40, -1}, {48, 40, -1},
    };
    for (const HitCase& c : cases) {
        // The hit test gives the number lying there, not its position, and 0 for a miss.
        const int expected = c.position < 0 ? 0 : g_tray[c.position];
        EXPECT_EQ(tray.TrayHitTest(c.x, c.y), expected) << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(TrayTest, LowestSlotRowOfAFreshDealPicksItsNumbers) {
    // Sixteen numbers and the end mark.
    ASSERT_EQ(TrayCount(), 17);
    EXPECT_EQ(tray.TrayHitTest(15, 22 + 35 * 7 + 1), g_tray[14]);
    EXPECT_EQ(tray.TrayHitTest(80, 22 + 35 * 7 + 31), g_tray[15]);
    // This point lies in the ninth row, at position 16, where the end mark stands: it must not be
    // picked as a number.
    EXPECT_EQ(tray.TrayHitTest(30, 22 + 35 * 8 + 10), 0);
}

TEST_F(TrayTest, EmptyTrayPicksNothingAnywhereOnThePanel) {
    EmptyTheTray();
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(tray.TrayHitTest(x, y), 0) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(TrayTest, SlotCentresFollowTheTrayPositions) {
    // A centre is the slot's corner plus 16 each way: 14 + 16 = 30 and 22 + 16 = 38.
    EXPECT_EQ(tray.SlotCentre(g_tray[0]), (ScenePoint{30, 38}));
    EXPECT_EQ(tray.SlotCentre(g_tray[1]), (ScenePoint{65, 38}));
    EXPECT_EQ(tray.SlotCentre(g_tray[2]), (ScenePoint{30, 73}));
    EXPECT_EQ(tray.SlotCentre(g_tray[15]), (ScenePoint{65, 283}));
}

TEST_F(TrayTest, SlotCentrePicksItsOwnNumber) {
    for (int k = 0; g_tray[k] != kEndMark; ++k) {
        const ScenePoint centre = tray.SlotCentre(g_tray[k]);
        EXPECT_EQ(tray.TrayHitTest(centre.x, centre.y), g_tray[k]);
    }
}

TEST_F(TrayDrawingTest, EveryNumberIsDrawnAtItsSlotAndNothingBelowTheLast) {
    Surface scene(kSceneWidth, kSceneHeight);
    tray.DrawTray(scene, Pictures());
    for (int k = 0; k < 16; ++k) {
        const int x = k % 2 == 0 ? 14 : 49;
        const int y = 22 + 35 * (k / 2);
        EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(g_tray[k]), x, y)) << "position " << k;
    }
    // The eighth row ends above y = 299 and a ninth would begin at 302.
    EXPECT_TRUE(IsPlain(scene, {0, 302, kSceneWidth, kSceneHeight}, kBlack));
    EXPECT_TRUE(IsPlain(scene, {90, 0, kSceneWidth, kSceneHeight}, kBlack));
}

TEST_F(TrayDrawingTest, PlacedNumberLeavesItsSlotAndTheOthersMoveUp) {
    ASSERT_TRUE(PlaceFirstLegal(game));
    ASSERT_EQ(TrayCount(), 16);
    Surface scene(kSceneWidth, kSceneHeight);
    tray.DrawTray(scene, Pictures());
    for (int k = 0; k < 15; ++k) {
        const ScenePoint slot = TraySlotOrigin(k);
        EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(g_tray[k]), slot.x, slot.y));
    }
    // With fifteen numbers left, position 15 is bare: x = 49, y = 22 + 35 * 7 = 267.
    EXPECT_TRUE(IsPlain(scene, {49, 267, 81, 299}, kBlack)) << "the sixteenth slot is empty";
}

TEST_F(TrayDrawingTest, EmptyTrayDrawsNothing) {
    EmptyTheTray();
    Surface scene(kSceneWidth, kSceneHeight);
    tray.DrawTray(scene, Pictures());
    EXPECT_TRUE(IsPlain(scene, {0, 0, kSceneWidth, kSceneHeight}, kBlack));
}

} // namespace

namespace {

TEST_F(TrayTest, PickingHoldsTheNumberUnderThePointerOrNothing) {
    EXPECT_TRUE(tray.PickNumber(50, 23));
    EXPECT_EQ(g_heldNumber, g_tray[1]);
    // The miss must also let go of the number held by the pick before it.
    EXPECT_FALSE(tray.PickNumber(49, 23));
    EXPECT_EQ(g_heldNumber, 0);
    EXPECT_EQ(TrayCount(), 17) << "picking takes nothing out of the tray";
}

TEST_F(TrayDrawingTest, ErasingTheHeldSlotShowsTheBarePanelThereAlone) {
    Surface scene(kSceneWidth, kSceneHeight);
    tray.DrawTray(scene, Pictures());
    // Position 3 is the right slot of the second row, with its corner at (49, 57). Positions 2 and
    // 4, checked below, are its neighbours in the left column.
    g_heldNumber = g_tray[3];
    tray.EraseHeldSlot(scene, Pictures());
    const Picture& background = Pictures().Background();
    EXPECT_EQ(CountDifferences(scene, {49, 57, 81, 89}, background, 0, 0), 0);
    EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(g_tray[2]), 14, 57));
    EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(g_tray[4]), 14, 92));
    // The held number is global too, so it is put back for the tests that follow.
    g_heldNumber = 0;
}

TEST_F(TrayDrawingTest, NothingHeldErasesNothing) {
    Surface scene(kSceneWidth, kSceneHeight);
    tray.DrawTray(scene, Pictures());
    g_heldNumber = 0;
    tray.EraseHeldSlot(scene, Pictures());
    for (int k = 0; k < 16; ++k) {
        const ScenePoint slot = TraySlotOrigin(k);
        EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(g_tray[k]), slot.x, slot.y));
    }
}

TEST_F(TrayDrawingTest, HeldTileIsCentredOnThePointer) {
    Surface scene(kSceneWidth, kSceneHeight);
    g_heldNumber = g_tray[5];
    tray.DrawHeldTile(scene, Pictures(), 200, 150);
    // The tile is 32 pixels square, so its corner lies 16 before the pointer: 200 - 16 = 184 and
    // 150 - 16 = 134.
    EXPECT_TRUE(ShowsPicture(scene, Pictures().Tile(g_tray[5]), 184, 134));
    // Black pixels of the whole scene plus the coloured ones inside the tile's square make up the
    // full area only if nothing outside the square was painted. Black pixels within the tile
    // itself don't upset the sum.
    EXPECT_EQ(CountPixels(scene, {0, 0, kSceneWidth, kSceneHeight}, kBlack) +
                  (32 * 32 - CountPixels(scene, {184, 134, 216, 166}, kBlack)),
              kSceneWidth * kSceneHeight);
    g_heldNumber = 0;
}

} // namespace
