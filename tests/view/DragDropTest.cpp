// Dragging a number from the tray to a square: pick-up, navigation frames, the drop and its cue.
#include "CKazuroView.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

namespace {

using DragDropTest = ViewTest;

// A square that accepts the number, or (-1, -1).
std::pair<int, int> AcceptingSquare(const CGame& game, int number) {
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            if (game.CanDrop(col, row, number)) {
                return {col, row};
            }
        }
    }
    return {-1, -1};
}

int FramedSquares(const Surface& screen) {
    int framed = 0;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const ScenePoint at = SquareToPixel(col, row);
            framed += screen.PixelAt(at.x + 1, at.y + 1) == kNavigationOrange ? 1 : 0;
        }
    }
    return framed;
}

int ExpectedFrames(const CGame& game, int number) {
    int count = 0;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            count += game.CanDrop(col, row, number) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(DragDropTest, PressOnANumberLiftsItsTileAndFramesTheSquaresThatAcceptIt) {
    StartMatch(0, 1);
    Draw();
    const int number = g_tray[3];
    view->OnLButtonDown(60, 70);
    ASSERT_TRUE(view->IsDragging());
    EXPECT_EQ(g_heldNumber, number);
    const auto screen = Screen();
    EXPECT_EQ(CountDifferences(*screen, {44, 54, 76, 86}, Pictures().Tile(number), 44, 54), 0)
        << "the held tile is centred on the pointer";
    EXPECT_EQ(screen->PixelAt(78, 87), Pictures().Background().PixelAt(78, 87))
        << "the slot's corner the tile does not cover shows the bare panel";
    EXPECT_EQ(FramedSquares(*screen), ExpectedFrames(view->Game(), number));
    EXPECT_GT(FramedSquares(*screen), 0);
    SaveScreenshot(*screen, "drag-pick-up");
}

TEST_F(DragDropTest, DragMovesTheTileOverTheSavedSceneAndKeepsTheFrames) {
    StartMatch(0, 1);
    Draw();
    const int number = g_tray[0];
    view->OnLButtonDown(30, 38);
    view->OnMouseMove(200, 300);
    const auto screen = Screen();
    EXPECT_TRUE(ShowsPicture(*screen, Pictures().Tile(number), 184, 284));
    EXPECT_EQ(CountDifferences(*screen, {14, 22, 46, 54}, Pictures().Background(), 0, 0), 0)
        << "the slot stays empty while the number is held";
    EXPECT_EQ(FramedSquares(*screen), ExpectedFrames(view->Game(), number));
}

TEST_F(DragDropTest, WithNavigationOffNoSquareIsFramed) {
    StartMatch(0, 1, 1, 0);
    Draw();
    view->OnLButtonDown(30, 38);
    EXPECT_EQ(FramedSquares(*Screen()), 0);
}

TEST_F(DragDropTest, DropOnAnAcceptingSquarePlacesScoresAndSounds) {
    StartMatch(0, 1);
    Draw();
    const int number = g_tray[0];
    const auto [col, row] = AcceptingSquare(view->Game(), number);
    ASSERT_GE(col, 0);
    const size_t cues = sound.log.size();
    view->OnLButtonDown(30, 38);
    // The square's outermost pixel still takes the drop.
    view->OnLButtonUp(117 + 35 * col, 76 + 35 * row + 31);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(view->Game().Cell(col, row)->m_number, number);
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 136"}));
    Draw();
    EXPECT_TRUE(ShowsPicture(*Screen(), Pictures().Tile(number), 117 + 35 * col, 76 + 35 * row));
    EXPECT_EQ(FramedSquares(*Screen()), 0) << "the repaint removes the frames";
}

TEST_F(DragDropTest, RefusedDropsLeaveTheNumberInItsSlotWithoutASound) {
    StartMatch(0, 1);
    Draw();
    const int number = g_tray[0];
    const auto [col, row] = AcceptingSquare(view->Game(), number);
    ASSERT_GE(col, 0);
    const size_t cues = sound.log.size();
    const ScenePoint gaps[] = {{117 + 35 * col + 33, 76 + 35 * row + 10}, {30, 38}, {-40, 500}};
    for (const ScenePoint& at : gaps) {
        view->OnLButtonDown(30, 38);
        view->OnLButtonUp(at.x, at.y);
        EXPECT_FALSE(view->IsDragging());
        EXPECT_EQ(g_tray[0], number);
        EXPECT_EQ(g_heldNumber, 0);
    }
    EXPECT_EQ(CuesSince(cues), std::vector<std::string>{});
    Draw();
    EXPECT_TRUE(ShowsPicture(*Screen(), Pictures().Tile(number), 14, 22));
}

TEST_F(DragDropTest, PressesOffTheNumbersPickNothing) {
    StartMatch(0, 1);
    Draw();
    for (const ScenePoint& at : {ScenePoint{14, 30}, ScenePoint{30, 22}, ScenePoint{200, 150}}) {
        view->OnLButtonDown(at.x, at.y);
        EXPECT_FALSE(view->IsDragging());
        EXPECT_EQ(g_heldNumber, 0);
    }
    view->OnLButtonDown(15, 23);
    EXPECT_TRUE(view->IsDragging()) << "one pixel further in picks the number";
}

TEST_F(DragDropTest, MovesAndReleasesWithoutADragDoNothing) {
    StartMatch(0, 1);
    Draw();
    Surface before(kSceneWidth, kSceneHeight);
    before.Copy(*Screen(), 0, 0);
    const size_t cues = sound.log.size();
    view->OnMouseMove(30, 38);
    view->OnLButtonUp(133, 92);
    EXPECT_EQ(CountDifferences(before, *Screen()), 0);
    EXPECT_EQ(sound.log.size(), cues);
    EXPECT_EQ(view->Game().History(), nullptr);
}

TEST_F(DragDropTest, PressBeforeAnyMatchDoesNothing) {
    Draw();
    view->OnLButtonDown(30, 38);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_FALSE(view->Game().IsMatchRunning());
}

TEST_F(DragDropTest, PressOnAFullBoardStartsTheNextRoundUnlessTheMatchIsOver) {
    StartMatch(0, 2);
    unsigned choice = 0;
    while (!view->Game().IsBoardFull()) {
        ASSERT_TRUE(DropChoice(choice++));
    }
    view->OnLButtonDown(300, 340);
    EXPECT_EQ(view->Game().Round(), 2);
    EXPECT_FALSE(view->Game().IsBoardFull());
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(view->Game().Player(), 1) << "round 2 is opened by side 1";
    while (!view->Game().IsBoardFull()) {
        ASSERT_TRUE(DropChoice(choice++));
    }
    view->OnLButtonDown(30, 38);
    EXPECT_EQ(view->Game().Round(), 2);
    EXPECT_TRUE(view->Game().IsBoardFull());
}

} // namespace
