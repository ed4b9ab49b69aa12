// A sound service that runs the event loop inside Play, as some audio systems do: repaints and
// pointer input queued meanwhile wait until the view is done, so the round end keeps its order.
#include "CKazuroView.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"
#include "qt/WindowImpl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

class NestedEventLoopTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        widget = window.impl().widget;
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        clock.onSleep = [this](int) {
            const auto screen = Screen();
            messageAtPauses += CountPixels(*screen, kMessageArea, kWhite) > 100;
            finishAtPauses +=
                CountPixels(*screen, {0, 0, kSceneWidth, kSceneHeight}, Colour{255, 80, 0}) > 10;
        };
        // Every cue runs the event loop with a pointer press and move waiting in it.
        sound.onPlay = [this](int waveId) {
            sound.log.push_back("begin " + std::to_string(waveId));
            Post(QEvent::MouseButtonPress, {200, 200});
            Post(QEvent::MouseMove, {210, 210});
            QApplication::processEvents();
        };
    }
    void Post(QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QApplication::postEvent(widget, new QMouseEvent(type, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, held, Qt::NoModifier));
    }
    // The person's gesture as the window receives it: press on the slot, move, release.
    void DropThroughTheWindow(const Move& move) {
        const ScenePoint slot = CTray().SlotCentre(move.number);
        Post(QEvent::MouseButtonPress, {slot.x, slot.y});
        Post(QEvent::MouseMove, {slot.x + 5, slot.y + 5});
        Post(QEvent::MouseButtonRelease, {SquareCentreX(move.col), SquareCentreY(move.row)});
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Plays until the person has a move after which the computer's reply fills the board;
    // gives that move.
    std::optional<Move> MoveBeforeTheComputersFinish(std::mt19937& choices) {
        CGame& game = view->Game();
        for (int placed = 0; placed < kSquareCount && !game.IsBoardFull(); ++placed) {
            for (const Move& move : game.LegalMoves()) {
                game.PlaceOn(move);
                const bool computerFinishes = !game.IsBoardFull() &&
                                              game.PlaceOn(game.ChooseMove(game.Level())) &&
                                              game.IsBoardFull();
                // One undo takes back the person's move with the computer's reply, if any.
                game.Undo();
                if (computerFinishes)
                    return move;
            }
            const std::vector<Move> moves = game.LegalMoves();
            game.PlaceOn(moves[choices() % moves.size()]);
            if (!game.IsBoardFull())
                game.PlaceOn(game.ChooseMove(game.Level()));
        }
        return std::nullopt;
    }

    static constexpr Region kMessageArea{60, 160, 270, 190};
    QWidget* widget = nullptr;
    int messageAtPauses = 0;
    int finishAtPauses = 0;
};

TEST_F(NestedEventLoopTest, WhenTheComputerFillsTheBoardTheFinishTextComesBeforeTheNextRound) {
    std::optional<Move> last;
    for (unsigned seed = 0; seed < 50 && !last; ++seed) {
        StartMatch(1, 2);
        std::mt19937 choices(seed);
        last = MoveBeforeTheComputersFinish(choices);
    }
    ASSERT_TRUE(last) << "no deal let the computer fill the board";
    const size_t cues = sound.log.size();
    DropThroughTheWindow(*last);

    ASSERT_TRUE(view->Game().IsMatchRunning());
    // The person's drop, the computer's, the finish; then the waiting press starts round 2,
    // which the computer opens.
    EXPECT_EQ(CuesSince(cues),
              (std::vector<std::string>{"begin 136", "cue 136", "begin 136", "cue 136", "begin 137",
                                        "cue 137", "begin 136", "cue 136"}))
        << "each cue ends before the next one starts: nothing ran inside one";
    // The computer's slide, then the finish animation, and only then the next-round message.
    EXPECT_GE(finishAtPauses, 30) << "the finish text grows over the scene";
    EXPECT_EQ(messageAtPauses, 0) << "the next-round message showed under the animation";
    EXPECT_EQ(view->Game().Round(), 2) << "the press that waited starts the next round";
}

} // namespace
