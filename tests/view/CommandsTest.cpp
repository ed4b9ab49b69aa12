// The view's commands: their cues and effects, and the states of their menu items and buttons.
#include "CKazuroView.h"

#include "CommandIds.h"
#include "MatchSetup.h"
#include "MessageBox.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

namespace {

using CommandsTest = ViewTest;

bool Enabled(const CommandTable& commands, int id) {
    return commands.State(id).IsEnabled();
}
bool Checked(const CommandTable& commands, int id) {
    return commands.State(id).IsChecked();
}

// The arguments of StartMatch are level, rounds, undo and navigation, so this is level 3 over two
// rounds with undo off.
TEST_F(CommandsTest, NewGameStartsTheChosenMatchWithoutASound) {
    // Tests note the length of the log first and look only at what is added after it, so cues from
    // earlier steps do not count.
    const size_t cues = sound.log.size();
    StartMatch(3, 2, 0, 1);
    EXPECT_TRUE(view->Game().IsMatchRunning());
    EXPECT_EQ(view->Game().Round(), 1);
    EXPECT_EQ(view->Game().Level(), 3);
    EXPECT_EQ(view->Game().Rounds(), 2);
    EXPECT_EQ(TrayCount(), 17) << "the first round is dealt";
    EXPECT_EQ(view->CurrentSettings().undo, 0);
    EXPECT_EQ(sound.log.size(), cues);
}

TEST_F(CommandsTest, CancelledNewGameStartsNothingButKeepsTheChangedSettings) {
    ChooseNewGame(0, 2, 0, 0, IDCANCEL);
    EXPECT_FALSE(view->Game().IsMatchRunning());
    EXPECT_EQ(view->CurrentSettings().level, 0);
    EXPECT_EQ(view->CurrentSettings().rounds, 2);
    EXPECT_EQ(view->CurrentSettings().undo, 0);
    EXPECT_EQ(view->CurrentSettings().navi, 0);
    // Starts at a value the box would not show, so a 2 proves that the second box ran and was
    // given the kept settings.
    int seen = -1;
    boxEdits = [&seen](Settings& settings) { seen = settings.rounds; };
    boxAnswer = IDCANCEL;
    commands.Execute(ID_GAME_NEW);
    EXPECT_EQ(seen, 2) << "the next box opens on the changed settings";
}

// Plays round 1 to its end and opens round 2 first, so that both the round number and the totals
// have something to go back from.
TEST_F(CommandsTest, NewGameDuringAMatchStartsAgainFromRoundOne) {
    StartMatch(0, 2);
    unsigned choice = 0;
    while (!view->Game().IsBoardFull()) {
        // The growing choice varies the moves, and a drop that fails ends the test instead of
        // looping for ever.
        ASSERT_TRUE(DropChoice(choice++));
    }
    // On a full board with a round left, a press anywhere starts the next round, even in this
    // corner away from the tray.
    view->OnLButtonDown(0, 0);
    ASSERT_EQ(view->Game().Round(), 2);
    StartMatch(0, 2);
    EXPECT_EQ(view->Game().Round(), 1);
    // With both at -1, a sum of 0 shows that the totals were really filled in.
    int total0 = -1;
    int total1 = -1;
    view->Game().Scores()->GetTotals(total0, total1);
    EXPECT_EQ(total0 + total1, 0);
}

// Uses round 2, opened by the computer, because a reset there must keep the round and give the
// opening back to side 1. Only one move is made, since a second would turn Reset off.
TEST_F(CommandsTest, ResetSoundsItsCueBeforeDealingTheRoundAgain) {
    StartMatch(2, 2);
    unsigned choice = 0;
    while (!view->Game().IsBoardFull()) {
        ASSERT_TRUE(DropChoice(choice++));
    }
    view->OnLButtonDown(0, 0);
    ASSERT_TRUE(DropChoice(0)) << "the computer's opening move of round 2";
    ASSERT_TRUE(Enabled(commands, ID_GAME_RESET));
    int trayAtCue = 0;
    // Reads the tray at the moment of the cue: 17 numbers dealt less the opening move gives 16,
    // and 17 again only after the deal.
    sound.onPlay = [&trayAtCue](int) { trayAtCue = TrayCount(); };
    const size_t cues = sound.log.size();
    commands.Execute(ID_GAME_RESET);
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 135"}));
    EXPECT_EQ(trayAtCue, 16) << "the cue starts before the deal";
    EXPECT_EQ(TrayCount(), 17);
    EXPECT_EQ(view->Game().Round(), 2);
    EXPECT_EQ(view->Game().Player(), 1);
    EXPECT_EQ(view->Game().History(), nullptr);
}

TEST_F(CommandsTest, UndoSoundsItsCueBeforeTakingTheMoveBack) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    ASSERT_TRUE(DropChoice(0));
    ASSERT_TRUE(Enabled(commands, ID_GAME_UNDO));
    int movesAtCue = 0;
    // Moves made are the 17 dealt less those left in the tray: 2 while the cue plays, 1 once the
    // command has ended.
    sound.onPlay = [&movesAtCue](int) { movesAtCue = 17 - TrayCount(); };
    const size_t cues = sound.log.size();
    commands.Execute(ID_GAME_UNDO);
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 133"}));
    EXPECT_EQ(movesAtCue, 2);
    EXPECT_EQ(17 - TrayCount(), 1);
    EXPECT_EQ(view->Game().Player(), 1) << "the side that made the move is to move again";
}

TEST_F(CommandsTest, WithSoundOffTheCommandsAreSilentAndTurningItOffStopsAtOnce) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    size_t cues = sound.log.size();
    commands.Execute(ID_SOUND_OFF);
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(view->CurrentSettings().sound, 0);
    // Moved past the stop, so the window covers the undo, the reset, the drop and the turning on
    // of sound.
    cues = sound.log.size();
    commands.Execute(ID_GAME_UNDO);
    commands.Execute(ID_GAME_RESET);
    ASSERT_TRUE(DropChoice(0));
    EXPECT_EQ(CuesSince(cues), std::vector<std::string>{});
    commands.Execute(ID_SOUND_ON);
    EXPECT_EQ(view->CurrentSettings().sound, 1);
    EXPECT_EQ(CuesSince(cues), std::vector<std::string>{}) << "turning sound on plays nothing";
    commands.Execute(ID_GAME_UNDO);
    // The window still begins before the silent commands, so a single cue also shows that none of
    // theirs was played late.
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 133"}));
}

TEST_F(CommandsTest, SettingsItemsCarryPlainCheckMarks) {
    struct Case {
        int command;
        int anime;
        int sound;
    };
    // The rows build on one another: each changes one setting and expects the other to stay as the
    // row before left it, as animation stays 15 when sound goes off. The repeated row shows that
    // choosing a marked item again keeps its mark instead of clearing it.
    for (const Case& c :
         {Case{ID_ANIME_DRAFT, 5, 1}, Case{ID_ANIME_PROOF, 15, 1}, Case{ID_SOUND_OFF, 15, 0},
          Case{ID_ANIME_NOMAL, 10, 0}, Case{ID_ANIME_NOMAL, 10, 0}, Case{ID_SOUND_ON, 10, 1}}) {
        commands.Execute(c.command);
        EXPECT_EQ(view->CurrentSettings().anime, c.anime);
        EXPECT_EQ(view->CurrentSettings().sound, c.sound);
        EXPECT_EQ(Checked(commands, ID_ANIME_DRAFT), c.anime == 5);
        EXPECT_EQ(Checked(commands, ID_ANIME_NOMAL), c.anime == 10);
        EXPECT_EQ(Checked(commands, ID_ANIME_PROOF), c.anime == 15);
        EXPECT_EQ(Checked(commands, ID_SOUND_ON), c.sound == 1);
        EXPECT_EQ(Checked(commands, ID_SOUND_OFF), c.sound == 0);
    }
}

TEST_F(CommandsTest, ResetAndUndoStatesFollowTheMatch) {
    EXPECT_FALSE(Enabled(commands, ID_GAME_RESET)) << "no match";
    EXPECT_FALSE(Enabled(commands, ID_GAME_UNDO)) << "no match";
    EXPECT_TRUE(Enabled(commands, ID_GAME_NEW));

    StartMatch(0, 1);
    EXPECT_TRUE(Enabled(commands, ID_GAME_RESET));
    EXPECT_FALSE(Enabled(commands, ID_GAME_UNDO));
    ASSERT_TRUE(DropChoice(0));
    EXPECT_FALSE(Enabled(commands, ID_GAME_RESET));
    EXPECT_TRUE(Enabled(commands, ID_GAME_UNDO));

    // The box is cancelled, so the match and its one move stay, but the undo setting of 0 is kept.
    // Reset therefore remains off because of the move, and Undo goes off because of the setting.
    ChooseNewGame(0, 1, 0, 1, IDCANCEL);
    EXPECT_FALSE(Enabled(commands, ID_GAME_UNDO)) << "switching undo off takes effect at once";
    EXPECT_FALSE(Enabled(commands, ID_GAME_RESET));

    // Turns undo on again and plays level 1, where Undo needs a move from each side.
    StartMatch(1, 1, 1, 1);
    ASSERT_TRUE(DropChoice(0));
    EXPECT_TRUE(Enabled(commands, ID_GAME_RESET)) << "one move against the computer";
    EXPECT_FALSE(Enabled(commands, ID_GAME_UNDO));
    ASSERT_TRUE(DropChoice(0));
    EXPECT_FALSE(Enabled(commands, ID_GAME_RESET));
    EXPECT_TRUE(Enabled(commands, ID_GAME_UNDO));
    unsigned choice = 0;
    while (!view->Game().IsBoardFull()) {
        ASSERT_TRUE(DropChoice(choice++));
    }
    EXPECT_TRUE(Enabled(commands, ID_GAME_UNDO)) << "the finished match can be reopened";
    EXPECT_FALSE(Enabled(commands, ID_GAME_RESET));
}

} // namespace
