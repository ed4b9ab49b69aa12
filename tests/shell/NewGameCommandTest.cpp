// The New Game command with its real box: what the box's controls leave in the view and its match.
#include "CKazuroView.h"
#include "CNewGameDlg.h"
#include "CPictureSet.h"
#include "CSettingsFile.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "SoundService.h"
#include "Tray.h"
#include "Window.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SilentSound : public SoundService {
public:
    void Play(int) override {}
    void StopAll() override {}
};

// Radio buttons and sliders of the box in template order.
enum Radio { VsComputer, VsMan, UndoOn, UndoOff, NaviOn, NaviOff };
enum Slider { LevelSlider, RoundsSlider };

class NewGameCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        pictures.Load();
        MakeView();
    }
    void MakeView() {
        ViewServices services{sound, pictures, [this] { return folder.path().toStdString(); },
                              [] {}};
        services.runNewGame = CNewGameDlg::Run;
        view = std::make_unique<CKazuroView>(std::move(services));
        view->Create(window);
        view->RegisterCommands(commands);
    }
    // A view started on these settings; the one it replaces writes its own when it goes.
    void StartViewOn(const Settings& settings) {
        view.reset();
        ASSERT_TRUE(CSettingsFile(folder.path().toStdString()).Write(settings));
        MakeView();
    }
    void NewGame(const std::function<void(QDialog&)>& act) {
        RunModal(
            [this] {
                commands.Execute(ID_GAME_NEW);
                return 0;
            },
            act);
    }

    QTemporaryDir folder;
    SilentSound sound;
    CPictureSet pictures;
    Window window{328, 346};
    CommandTable commands;
    std::unique_ptr<CKazuroView> view;
};

QRadioButton* RadioOf(QDialog& d, Radio r) {
    return ControlsOf<QRadioButton>(d)[r];
}

TEST_F(NewGameCommandTest, SwitchingToTheComputerAndPressingOkStartsAMatchAtTheSliderLevel) {
    StartViewOn({10, 1, 0, 4, 1, 1});
    NewGame([](QDialog& d) {
        Click(RadioOf(d, VsComputer));
        Click(ButtonWithText(d, "OK"));
    });
    EXPECT_TRUE(view->Game().IsMatchRunning());
    EXPECT_EQ(view->Game().Level(), 1);
    EXPECT_EQ(view->Game().Rounds(), 4);
}

TEST_F(NewGameCommandTest, SwitchingFromTheComputerToTwoPersonsStartsATwoPersonMatch) {
    StartViewOn({10, 1, 3, 2, 1, 1});
    NewGame([](QDialog& d) {
        Click(RadioOf(d, VsMan));
        Click(ButtonWithText(d, "OK"));
    });
    EXPECT_EQ(view->Game().Level(), 0);
    EXPECT_EQ(view->Game().Rounds(), 2);
}

TEST_F(NewGameCommandTest, CancelledRoundsChangeWaitsForTheNextMatchAndIsSavedAtExit) {
    NewGame([](QDialog& d) {
        QSlider* rounds = ControlsOf<QSlider>(d)[RoundsSlider];
        rounds->setFocus();
        QTest::keyClick(rounds, Qt::Key_Home);
        QTest::keyClick(rounds, Qt::Key_Right);
        Click(ButtonWithText(d, "Cansel"));
    });
    EXPECT_FALSE(view->Game().IsMatchRunning());
    NewGame([](QDialog& d) {
        EXPECT_EQ(ControlsOf<QSlider>(d)[RoundsSlider]->value(), 2);
        Click(ButtonWithText(d, "Cansel"));
    });
    view.reset();
    EXPECT_EQ(CSettingsFile(folder.path().toStdString()).Read().rounds, 2);
}

TEST_F(NewGameCommandTest, SwitchingUndoOffAndCancellingDisablesUndoAtOnce) {
    NewGame([](QDialog& d) { Click(ButtonWithText(d, "OK")); });
    ASSERT_TRUE(view->Game().IsMatchRunning());
    // Two moves, so that Undo is offered against the computer.
    for (int move = 0; move < 2; ++move) {
        bool placed = false;
        for (int number = 1; number <= 25 && !placed; ++number) {
            for (int square = 0; square < 25 && !placed; ++square) {
                if (view->Game().CanDrop(square % 5, square / 5, number)) {
                    g_heldNumber = number;
                    placed = view->Game().Place(133 + 35 * (square % 5), 92 + 35 * (square / 5));
                }
            }
        }
        ASSERT_TRUE(placed);
    }
    ASSERT_TRUE(commands.State(ID_GAME_UNDO).IsEnabled());
    NewGame([](QDialog& d) {
        Click(RadioOf(d, UndoOff));
        Click(RadioOf(d, NaviOff));
        Click(ButtonWithText(d, "Cansel"));
    });
    EXPECT_FALSE(commands.State(ID_GAME_UNDO).IsEnabled());
    EXPECT_EQ(view->CurrentSettings().navi, 0);
    EXPECT_TRUE(view->Game().IsMatchRunning()) << "the running match goes on";
}

} // namespace
