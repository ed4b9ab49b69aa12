// The New Game command with its real box, as the program wires them: what the box's controls
// leave in the view and its match.
#include "CKazuroApp.h"
#include "CSettingsFile.h"
#include "CommandIds.h"
#include "ModalDriver.h"
#include "SoundService.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ignores each request, so that the tests run without sound.
class SilentSound : public SoundService {
public:
    void Play(int) override {}
    void StopAll() override {}
};

// Radio buttons and sliders of the box in template order.
enum Radio { VsComputer, VsMan, UndoOn, UndoOff, NaviOn, NaviOff };
// The values of both enums are indexes into the lists that ControlsOf gives, so they must follow
// the template's order.
enum Slider { LevelSlider, RoundsSlider };

// Each test runs a whole program on a temporary settings folder of its own. Tests reach the box
// through the command and read the results from the view.
class NewGameCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        StartProgram();
    }
    // Called again by tests that need a second run; EndProgram has to come first.
    void StartProgram(StartupOptions startup = {}) {
        CAppServices services;
        services.sound = std::make_unique<SilentSound>();
        // The program asks for its folder through this function, which leads it to the temporary
        // one and keeps it off the user's own settings.
        services.settingsFolder = [this] { return folder.path().toStdString(); };
        services.runSplash = [] {};
        app = std::make_unique<CKazuroApp>(std::move(services), startup);
        ASSERT_TRUE(app->InitInstance());
        // Points into the running program, so it holds only until EndProgram.
        view = &app->MainFrame()->View();
    }
    // The program ended (it writes its own settings) and started again on these settings.
    void RestartOn(const Settings& settings) {
        // The order matters: the ending program writes its own settings, which would overwrite the
        // new ones if they were written first.
        EndProgram();
        std::error_code error;
        ASSERT_TRUE(CSettingsFile(folder.path().toStdString()).Write(settings, error));
        StartProgram();
    }
    void EndProgram() {
        // The view belongs to the program, so the pointer is cleared before the program is
        // destroyed.
        view = nullptr;
        app.reset();
    }
    void NewGame(const std::function<void(QDialog&)>& act) {
        RunModal(
            [this] {
                // Execute returns only once the box is closed. RunModal wants a number from its
                // start function, and the 0 after it is not used.
                app->Commands().Execute(ID_GAME_NEW);
                return 0;
            },
            act);
    }
    bool IsEnabled(int id) { return app->Commands().State(id).IsEnabled(); }

    // Declared before app and so destroyed after it: the folder still exists when the program
    // writes its settings at the end of a test.
    QTemporaryDir folder;
    std::unique_ptr<CKazuroApp> app;
    CKazuroView* view = nullptr;
};

QRadioButton* RadioOf(QDialog& d, Radio r) {
    return ControlsOf<QRadioButton>(d)[r];
}

TEST_F(NewGameCommandTest, SwitchingToTheComputerAndPressingOkStartsAMatchAtTheSliderLevel) {
    // The third number is the level, where 0 means two persons, and the fourth is the rounds. The
    // level slider then stands at 1, which becomes the level of the match.
    RestartOn({10, 1, 0, 4, 1, 1});
    NewGame([](QDialog& d) {
        Click(RadioOf(d, VsComputer));
        Click(ButtonWithText(d, "OK"));
    });
    EXPECT_TRUE(view->Game().IsMatchRunning());
    EXPECT_EQ(view->Game().Level(), 1);
    EXPECT_EQ(view->Game().Rounds(), 4);
}

TEST_F(NewGameCommandTest, SwitchingFromTheComputerToTwoPersonsStartsATwoPersonMatch) {
    RestartOn({10, 1, 3, 2, 1, 1});
    NewGame([](QDialog& d) {
        Click(RadioOf(d, VsMan));
        Click(ButtonWithText(d, "OK"));
    });
    // Level 0 marks a match between two persons; the level 3 from the settings is gone.
    EXPECT_EQ(view->Game().Level(), 0);
    EXPECT_EQ(view->Game().Rounds(), 2);
}

TEST_F(NewGameCommandTest, CancelledRoundsChangeWaitsForTheNextMatchAndIsSavedAtExit) {
    NewGame([](QDialog& d) {
        QSlider* rounds = ControlsOf<QSlider>(d)[RoundsSlider];
        rounds->setFocus();
        // Home goes to the slider's lowest position, 1, and Right one step up, to 2.
        QTest::keyClick(rounds, Qt::Key_Home);
        QTest::keyClick(rounds, Qt::Key_Right);
        Click(ButtonWithText(d, "Cancel"));
    });
    EXPECT_FALSE(view->Game().IsMatchRunning());
    NewGame([](QDialog& d) {
        EXPECT_EQ(ControlsOf<QSlider>(d)[RoundsSlider]->value(), 2);
        Click(ButtonWithText(d, "Cancel"));
    });
    // Ends the program before the file is read, because the settings are written at its end.
    EndProgram();
    EXPECT_EQ(CSettingsFile(folder.path().toStdString()).Read().rounds, 2);
}

TEST_F(NewGameCommandTest, SwitchingUndoOffAndCancellingDisablesUndoAtOnce) {
    NewGame([](QDialog& d) { Click(ButtonWithText(d, "OK")); });
    ASSERT_TRUE(view->Game().IsMatchRunning());
    // Two moves, so that Undo is offered against the computer.
    for (int move = 0; move < 2; ++move)
        ASSERT_TRUE(view->Game().PlaceOn(view->Game().LegalMoves().front()));
    ASSERT_TRUE(IsEnabled(ID_GAME_UNDO));
    NewGame([](QDialog& d) {
        Click(RadioOf(d, UndoOff));
        Click(RadioOf(d, NaviOff));
        Click(ButtonWithText(d, "Cancel"));
    });
    // Cancel only declines a new match: the switches took effect when they were clicked.
    EXPECT_FALSE(IsEnabled(ID_GAME_UNDO));
    EXPECT_EQ(view->CurrentSettings().navi, 0);
    EXPECT_TRUE(view->Game().IsMatchRunning()) << "the running match goes on";
}

// The numbers the round in play was dealt, as the board shows them.
std::vector<int> Deal(const CGame& game) {
    // Reads columns and rows 0, 2 and 4, nine cells in all, column by column. The fixed order lets
    // two deals be compared as plain lists.
    std::vector<int> seeds;
    for (int col = 0; col < 5; col += 2)
        for (int row = 0; row < 5; row += 2)
            seeds.push_back(game.Cell(col, row)->m_number);
    return seeds;
}

TEST_F(NewGameCommandTest, AGivenSeedDealsTheSameMatchesOnEveryRun) {
    // Two runs of the program with two matches each.
    std::vector<std::vector<int>> runs[2];
    for (auto& deals : runs) {
        // In the first round this ends the program that SetUp started without a seed.
        EndProgram();
        StartProgram(StartupOptions{12345u, {}});
        for (int match = 0; match < 2; ++match) {
            NewGame([](QDialog& d) { Click(ButtonWithText(d, "OK")); });
            deals.push_back(Deal(view->Game()));
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Rules out that the seed is applied afresh to each match, which would also make the two runs
    // equal.
    EXPECT_NE(runs[0][0], runs[0][1]) << "each match of the run has a deal of its own";
}

} // namespace
