// What the window shows, and for how long, while the view presents: the frames and pauses of the
// round-end animations, the computer's thinking and the slide of its number, step by step.
#include "CKazuroView.h"

#include "CommandIds.h"
#include "FrameRecorder.h"
#include "MatchLimits.h"
#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The finish text's shadow at its full brightness.
constexpr Colour kFinishShadow{255, 80, 0};

class PresentationPacingTest : public ViewTest {
protected:
    // Keeps what the window shows at the start of every pause.
    void RecordEveryPause() {
        clock.onSleep = [this](int) {
            auto shown = std::make_unique<Surface>(kSceneWidth, kSceneHeight);
            shown->Copy(*Screen(), 0, 0);
            paused.push_back(std::move(shown));
        };
    }
    // Plays the round in play to its full board through the mouse handlers; the last drop
    // is left for the repaint to present.
    void PlayRoundThroughView(std::mt19937& choices) {
        while (!view->Game().IsBoardFull()) {
            ASSERT_TRUE(DropChoice(choices()));
        }
    }
    bool ShowsThinking(const Surface& shown) {
        return CountPixels(shown, {60, 160, 270, 190}, kWhite) > 100;
    }
    // Against the computer at the level, the frames from the person's drop to the computer's
    // number leaving the tray show "now thinking..."; those of its slide do not.
    void ShowsThinkingBeforeItsMove(int level) {
        StartMatch(level, 1);
        FrameRecorder recorder(window);
        ASSERT_TRUE(DropChoice(0));
        const Move choice = view->Game().ChooseMove(level);
        const ScenePoint slot = CTray().SlotCentre(choice.number);
        // The person's drop asked for the repaint in which the computer moves; let it run.
        QApplication::processEvents();
        ASSERT_EQ(view->Game().Player(), 0) << "the computer has moved";
        const auto& frames = recorder.Frames();
        const auto inItsSlot = [&](size_t i) {
            return ShowsPicture(*frames[i], Pictures().Tile(choice.number), slot.x - 16,
                                slot.y - 16);
        };
        size_t lifted = frames.size();
        // The frames before the repaint show the person's drag.
        size_t first = 0;
        while (first < frames.size() && !inItsSlot(first))
            ++first;
        for (size_t i = first; i < frames.size() && lifted == frames.size(); ++i)
            if (!inItsSlot(i))
                lifted = i;
        ASSERT_LT(lifted, frames.size()) << "the number never left its slot";
        bool thought = false;
        for (size_t i = first; i < lifted; ++i)
            thought = thought || ShowsThinking(*frames[i]);
        EXPECT_TRUE(thought) << "\"now thinking...\" showed before the number left the tray";
        EXPECT_FALSE(ShowsThinking(*frames[lifted])) << "the text is gone when the slide starts";
    }

    std::vector<std::unique_ptr<Surface>> paused;
};

struct QualityCase {
    int command;
    int quality;
};

void PrintTo(const QualityCase& c, std::ostream* out) {
    *out << "quality " << c.quality;
}

class AnimationPacing : public PresentationPacingTest,
                        public ::testing::WithParamInterface<QualityCase> {};

TEST_P(AnimationPacing, EachAnimationShowsFourFramesPerQualityEachFollowedByItsPause) {
    const QualityCase& c = GetParam();
    commands.Execute(c.command);
    StartMatch(0, 1);
    std::mt19937 choices(2);
    PlayRoundThroughView(choices);
    Draw();
    Surface scene(kSceneWidth, kSceneHeight);
    scene.Copy(*Screen(), 0, 0);
    RecordEveryPause();
    for (auto kind : {CKazuroView::Animation::Finish, CKazuroView::Animation::Result}) {
        clock.pauses.clear();
        paused.clear();
        Screen()->Copy(scene, 0, 0);
        view->RunAnimation(kind);
        EXPECT_EQ(clock.pauses, std::vector<int>(4 * c.quality, 200 / c.quality));
        ASSERT_EQ(paused.size(), clock.pauses.size());
        for (int i = 0; i < static_cast<int>(paused.size()); ++i) {
            Surface expected(kSceneWidth, kSceneHeight);
            expected.Copy(scene, 0, 0);
            const CScenePainter painter(Pictures());
            if (kind == CKazuroView::Animation::Finish)
                painter.DrawFinishFrame(expected, view->Game(), 40 * i / c.quality);
            else
                painter.DrawResultFrame(expected, view->Game(), 50 * i / c.quality);
            ASSERT_EQ(CountDifferences(expected, *paused[i]), 0) << "frame " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryQuality, AnimationPacing,
                         ::testing::Values(QualityCase{ID_ANIME_DRAFT, 5},
                                           QualityCase{ID_ANIME_NOMAL, 10},
                                           QualityCase{ID_ANIME_PROOF, 15}));

TEST_F(PresentationPacingTest, TheResultAnimationStartsFromTheSceneWithoutTheFinishText) {
    StartMatch(0, 1);
    std::mt19937 choices(4);
    PlayRoundThroughView(choices);
    RecordEveryPause();
    size_t resultStarts = 0;
    sound.onPlay = [&](int waveId) {
        if (waveId == 143)
            resultStarts = paused.size();
    };
    Draw();
    ASSERT_EQ(paused.size(), 80u) << "40 finish frames, then 40 result frames";
    ASSERT_EQ(resultStarts, 40u);
    EXPECT_GT(
        CountPixels(*paused[resultStarts - 1], {0, 0, kSceneWidth, kSceneHeight}, kFinishShadow),
        10)
        << "the finish animation ends on its full text";
    for (size_t i = resultStarts; i < paused.size(); ++i)
        ASSERT_EQ(CountPixels(*paused[i], {0, 0, kSceneWidth, kSceneHeight}, kFinishShadow), 0)
            << "result frame " << i - resultStarts << " shows the finish text";
}

// The points a slide from `from` to `to` shows its tile at: one pixel along each axis that
// still differs, every point but the target itself.
std::vector<ScenePoint> SlidePath(ScenePoint from, ScenePoint to) {
    std::vector<ScenePoint> path;
    for (ScenePoint at = from; at != to;) {
        path.push_back(at);
        at.x += (to.x > at.x) - (to.x < at.x);
        at.y += (to.y > at.y) - (to.y < at.y);
    }
    return path;
}

TEST_F(PresentationPacingTest, TheComputersNumberSlidesOnePixelAStepEachStepShownForTwoMs) {
    StartMatch(2, 1);
    ASSERT_TRUE(DropChoice(3));
    // The choice and its frames, read before the computer moves.
    const Move choice = view->Game().ChooseMove(2);
    const ScenePoint target{SquareCentreX(choice.col), SquareCentreY(choice.row)};
    const std::vector<ScenePoint> path = SlidePath(CTray().SlotCentre(choice.number), target);
    std::vector<ScenePoint> framed;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (view->Game().Cell(col, row)->Fits(choice.number))
                framed.push_back(SquareToPixel(col, row));
    ASSERT_FALSE(framed.empty());
    RecordEveryPause();
    Draw();
    ASSERT_EQ(view->Game().Cell(choice.col, choice.row)->m_number, choice.number);
    EXPECT_EQ(clock.pauses, std::vector<int>(path.size(), 2));
    ASSERT_EQ(paused.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const ScenePoint at = path[i];
        ASSERT_TRUE(ShowsPicture(*paused[i], Pictures().Tile(choice.number), at.x - 16, at.y - 16))
            << "step " << i << " at " << at.x << "," << at.y;
        for (const ScenePoint square : framed) {
            const bool underTile =
                std::abs(square.x + 1 - at.x) < 17 && std::abs(square.y + 1 - at.y) < 17;
            if (!underTile) {
                ASSERT_EQ(paused[i]->PixelAt(square.x + 1, square.y + 1), kNavigationOrange)
                    << "step " << i << ": the square at " << square.x << "," << square.y
                    << " is not framed";
            }
        }
    }
}

TEST_F(PresentationPacingTest, TheComputerShowsThatItThinksBeforeItsNumberLeavesTheTray) {
    for (int level : {1, kMasterLevel}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ShowsThinkingBeforeItsMove(level);
    }
}

} // namespace
