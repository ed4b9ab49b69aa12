// Dragging a number from the tray to a square: pick-up, navigation frames, the drop and its cue.
#include "CKazuroView.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using DragDropTest = ViewTest;

// A square that accepts the number, or (-1, -1).
std::pair<int, int> AcceptingSquare(const CGame& game, int number) {
    // Goes row by row, so the topmost accepting square wins, and the leftmost within its row.
    // Callers check that the column is not negative before they aim at it.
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
            // Samples a single pixel just inside the square's top left corner, where the frame
            // runs, so a square counts at most once.
            const ScenePoint at = SquareToPixel(col, row);
            framed += screen.PixelAt(at.x + 1, at.y + 1) == kNavigationOrange ? 1 : 0;
        }
    }
    return framed;
}

// Counts by the game's rules what FramedSquares counts on the screen, so the two can be compared.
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
    // A tile is 32 pixels wide and high, so one held at (60, 70) has its corner 16 less each way,
    // at (44, 54), and ends before (76, 86). The pixel at (78, 87) checked below lies just outside
    // it.
    view->OnLButtonDown(60, 70);
    ASSERT_TRUE(view->IsDragging());
    EXPECT_EQ(g_heldNumber, number);
    const auto screen = Screen();
    EXPECT_EQ(CountDifferences(*screen, {44, 54, 76, 86}, Pictures().Tile(number), 44, 54), 0)
        << "the held tile is centred on the pointer";
    EXPECT_EQ(screen->PixelAt(78, 87), Pictures().Background().PixelAt(78, 87))
        << "the slot's corner the tile does not cover shows the bare panel";
    EXPECT_EQ(FramedSquares(*screen), ExpectedFrames(view->Game(), number));
    // Without this, a screen with no frames would pass whenever no square accepted the number.
    EXPECT_GT(FramedSquares(*screen), 0);
    SaveScreenshot(*screen, "drag-pick-up");
}

TEST_F(DragDropTest, DragMovesTheTileOverTheSavedSceneAndKeepsTheFrames) {
    StartMatch(0, 1);
    Draw();
    const int number = g_tray[0];
    view->OnLButtonDown(30, 38);
    // The held tile's corner is again 16 less than the pointer each way, (184, 284). Slot 0,
    // centred on (30, 38), covers (14, 22) up to (46, 54) and must show only background.
    view->OnMouseMove(200, 300);
    const auto screen = Screen();
    EXPECT_TRUE(ShowsPicture(*screen, Pictures().Tile(number), 184, 284));
    EXPECT_EQ(CountDifferences(*screen, {14, 22, 46, 54}, Pictures().Background(), 0, 0), 0)
        << "the slot stays empty while the number is held";
    EXPECT_EQ(FramedSquares(*screen), ExpectedFrames(view->Game(), number));
}

TEST_F(DragDropTest, WithNavigationOffNoSquareIsFramed) {
    // The last argument turns navigation off; the one before it leaves undo on.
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
    // Squares repeat every 35 pixels from (117, 76) and are 32 wide, so offsets 0 to 31 lie
    // inside. The release is at offset 0 across and 31 down, the bottom left pixel.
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
    // Offset 33 falls between the end of one square and the start of the next at 35. The other two
    // points are the number's own slot and a place outside the window.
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

// A number dropped on a square that refuses it goes back to its slot, and the repaint flashes
// the square in red, briefly, to end on the scene as it stands. A drop on no square (a gap, the
// tray, outside the window) is how a person puts a number back, and flashes nothing.
TEST_F(DragDropTest, ADropTheSquareRefusesFlashesTheSquareOnceAndOtherDropsDoNot) {
    StartMatch(0, 1, 1, 0);
    Draw();
    const int number = g_tray[0];
    const auto [col, row] = AcceptingSquare(view->Game(), number);
    ASSERT_GE(col, 0);
    int refusingCol = -1;
    int refusingRow = -1;
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            // Only empty squares count here, as a seed's square has its own case. The search does
            // not stop at the first, so the last one found is used.
            if (view->Game().Cell(c, r)->IsEmpty() && !view->Game().CanDrop(c, r, number)) {
                refusingCol = c;
                refusingRow = r;
            }
        }
    }
    ASSERT_GE(refusingCol, 0) << "every empty square accepts " << number;
    struct Case {
        const char* name;
        ScenePoint at;
        bool flashes;
    };
    const Case cases[] = {
        {"an empty square of other bounds",
         {SquareCentreX(refusingCol), SquareCentreY(refusingRow)},
         true},
        {"a seed's square", {SquareCentreX(0), SquareCentreY(0)}, true},
        {"the gap beside an accepting square", {SquareLeft(col) + 33, SquareTop(row) + 10}, false},
        {"the tray", {30, 38}, false},
        {"outside the window", {-40, 500}, false},
    };
    // A copy of its own, because the draws that follow change the screen it is compared with.
    Surface scene(kSceneWidth, kSceneHeight);
    scene.Copy(*Screen(), 0, 0);
    for (const Case& c : cases) {
        const ScenePoint slot = CTray().SlotCentre(number);
        view->OnLButtonDown(slot.x, slot.y);
        view->OnLButtonUp(c.at.x, c.at.y);
        int flashCol = 0;
        int flashRow = 0;
        CGame::PixelToSquare(c.at.x, c.at.y, flashCol, flashRow);
        // Taken after the release, so this checks the repaint alone for cues.
        const size_t cues = sound.log.size();
        const std::vector<bool> ringed =
            DrawWatchingRefusal(flashCol, flashRow, c.flashes ? "refused-drop-flash" : "");
        EXPECT_EQ(CuesSince(cues), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(CountDifferences(scene, *Screen()), 0) << c.name << ": the scene at the end";
        if (!c.flashes) {
            EXPECT_TRUE(ringed.empty()) << c.name;
            continue;
        }
        // Each entry tells whether the square was ringed at one step of the flash, and no entries
        // mean no flash. Two ringed steps with a bare one last, such as true, false, true, false,
        // pass.
        EXPECT_EQ(std::count(ringed.begin(), ringed.end(), true), 2) << c.name;
        EXPECT_FALSE(ringed.empty() || ringed.back()) << c.name << ": the flash ends unringed";
        // The clock keeps the pauses of earlier cases too, so only the last ones, as many as this
        // flash had steps, are added up.
        EXPECT_LE(std::accumulate(clock.pauses.end() - static_cast<long>(ringed.size()),
                                  clock.pauses.end(), 0),
                  400)
            << c.name << ": a short flash";
        // Draws again without a new drop: the first repaint must have used up the refusal.
        EXPECT_TRUE(DrawWatchingRefusal(flashCol, flashRow).empty()) << "flashed again";
    }
    EXPECT_EQ(g_tray[0], number);
}

TEST_F(DragDropTest, PressesOffTheNumbersPickNothing) {
    StartMatch(0, 1);
    Draw();
    // Slot 0 is drawn from (14, 22), but its first column and first row do not pick: (14, 30) and
    // (30, 22) miss, while (15, 23) hits. The third point is away from the tray.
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
    // This is the centre of the first square, 16 pixels in from (117, 76), so a release there
    // would be a drop if a number were held.
    view->OnLButtonUp(133, 92);
    EXPECT_EQ(CountDifferences(before, *Screen()), 0);
    EXPECT_EQ(sound.log.size(), cues);
    EXPECT_EQ(view->Game().History(), nullptr);
}

TEST_F(DragDropTest, PressBeforeAnyMatchDoesNothing) {
    Draw();
    // The centre of slot 0, where a press picks up a number once a match runs.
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
    // Starts round 2 and is used up by that: the same press does not also begin a drag.
    view->OnLButtonDown(300, 340);
    EXPECT_EQ(view->Game().Round(), 2);
    EXPECT_FALSE(view->Game().IsBoardFull());
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(view->Game().Player(), 1) << "round 2 is opened by side 1";
    while (!view->Game().IsBoardFull()) {
        ASSERT_TRUE(DropChoice(choice++));
    }
    // Round 2 was the last, so the press neither deals again nor clears the full board.
    view->OnLButtonDown(30, 38);
    EXPECT_EQ(view->Game().Round(), 2);
    EXPECT_TRUE(view->Game().IsBoardFull());
}

} // namespace
