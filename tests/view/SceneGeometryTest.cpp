// Where squares and slots lie, and the path a slid tile takes.
#include "SceneGeometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the fixed pixel places of squares and tray slots, then follows StepTowards from a slot to
// a square, one pixel per axis at a time.
TEST(SceneGeometry, SquaresLieAt117And76WithAPitchOf35) {
    EXPECT_EQ(SquareToPixel(0, 0), (ScenePoint{117, 76}));
    EXPECT_EQ(SquareToPixel(1, 0), (ScenePoint{152, 76}));
    EXPECT_EQ(SquareToPixel(0, 1), (ScenePoint{117, 111}));
    EXPECT_EQ(SquareToPixel(4, 4), (ScenePoint{257, 216}));
}

TEST(SceneGeometry, TraySlotsLieTwoPerRow) {
    EXPECT_EQ(TraySlotOrigin(0), (ScenePoint{14, 22}));
    EXPECT_EQ(TraySlotOrigin(1), (ScenePoint{49, 22}));
    EXPECT_EQ(TraySlotOrigin(2), (ScenePoint{14, 57}));
    EXPECT_EQ(TraySlotOrigin(3), (ScenePoint{49, 57}));
    // Slot 15 is in row 7, at y 22 + 7 * 35 = 267, and a tile is 32 pixels high.
    EXPECT_EQ(TraySlotOrigin(15).y + 32, 299) << "the lowest row ends inside the panel";
}

TEST(SceneGeometry, SlideRunsDiagonallyThenStraightOn) {
    // From the first slot's centre to the centre of square (0, 1).
    const ScenePoint start{30, 38};
    const ScenePoint target{133, 127};
    ScenePoint at = start;
    int steps = 0;
    while (at != target) {
        const ScenePoint next = StepTowards(at, target);
        ASSERT_LE(std::abs(next.x - at.x), 1);
        ASSERT_LE(std::abs(next.y - at.y), 1);
        at = next;
        ++steps;
        // The way is 103 pixels across and 89 down. Both axes move for 89 steps, which reaches x
        // 30 + 89 = 119 on the target's row; the other 14 steps go straight on, 103 in all.
        if (steps == 89) {
            EXPECT_EQ(at, (ScenePoint{119, 127}));
        }
        ASSERT_LE(steps, 200);
    }
    EXPECT_EQ(steps, 103);
}

TEST(SceneGeometry, SlideStepsTowardsTheTargetOnEachAxis) {
    EXPECT_EQ(StepTowards({65, 38}, {65, 38}), (ScenePoint{65, 38}));
    EXPECT_EQ(StepTowards({65, 38}, {10, 200}), (ScenePoint{64, 39}));
    EXPECT_EQ(StepTowards({65, 38}, {65, 10}), (ScenePoint{65, 37}));
}

} // namespace
