// When Reset, Undo, Redo and Hint are offered, over the situations a match passes through.
#include "CommandStates.h"

#include "MatchSetup.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table: reach brings a fresh game to the situation. The undo setting is not given
// to the game but to IsUndoEnabled alone, so the same position can be checked with undo on and
// off.
struct Situation {
    const char* name;
    std::function<void(CGame&)> reach;
    int undoSetting;
    bool resetEnabled;
    bool undoEnabled;
};

// Returns void because ASSERT_TRUE needs it. A failed move leaves only this helper; the test is
// marked failed, but the row's checks still run.
void Moves(CGame& game, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(PlaceFirstLegal(game));
    }
}

TEST(CommandStates, ResetAndUndoFollowTheMatchAndTheUndoSetting) {
    // The first number for StartMatch is 0 for two persons and higher for the computer, the second
    // is the count of rounds. One move is enough for Undo between two persons, while against the
    // computer one move leaves Reset on and Undo off, and the second move swaps them.
    const Situation situations[] = {
        {"no match", [](CGame&) {}, 1, false, false},
        {"two persons, round start", [](CGame& g) { StartMatch(g, 0, 2); }, 1, true, false},
        {"two persons, one move", [](CGame& g) { StartMatch(g, 0, 2), Moves(g, 1); }, 1, false,
         true},
        {"two persons, one move, undo off", [](CGame& g) { StartMatch(g, 0, 2), Moves(g, 1); }, 0,
         false, false},
        {"computer, round start", [](CGame& g) { StartMatch(g, 3, 2); }, 1, true, false},
        {"computer, one move", [](CGame& g) { StartMatch(g, 3, 2), Moves(g, 1); }, 1, true, false},
        {"computer, two moves", [](CGame& g) { StartMatch(g, 3, 2), Moves(g, 2); }, 1, false, true},
        {"computer, two moves, undo off", [](CGame& g) { StartMatch(g, 3, 2), Moves(g, 2); }, 0,
         false, false},
        {"computer, round 2 opened by the computer",
         [](CGame& g) { StartMatch(g, 3, 2), PlayOutRound(g), StartNextRound(g), Moves(g, 1); }, 1,
         true, false},
        {"two persons, after the last round",
         [](CGame& g) { StartMatch(g, 0, 2), PlayOutMatch(g); }, 1, false, true},
        {"computer, after the last round", [](CGame& g) { StartMatch(g, 4, 1), PlayOutMatch(g); },
         1, false, true},
        {"after the last round, undo off", [](CGame& g) { StartMatch(g, 0, 1), PlayOutMatch(g); },
         0, false, false},
        {"next round started",
         [](CGame& g) { StartMatch(g, 0, 2), PlayOutRound(g), StartNextRound(g); }, 1, true, false},
    };
    for (const Situation& s : situations) {
        CGame game;
        s.reach(game);
        EXPECT_EQ(IsResetEnabled(game), s.resetEnabled) << s.name;
        EXPECT_EQ(IsUndoEnabled(game, s.undoSetting), s.undoEnabled) << s.name;
    }
}

} // namespace

namespace {

// The undo setting bears on Redo alone: the hint is checked through IsPersonToMove, which does not
// take it.
struct RedoSituation {
    const char* name;
    std::function<void(CGame&)> reach;
    int undoSetting;
    bool redoEnabled;
    bool hintEnabled;
};

// Calls the game directly, past the undo setting, so a row with undo off can still have a move to
// redo.
void Undos(CGame& game, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(game.Undo());
    }
}

TEST(CommandStates, RedoFollowsWhatUndoTookAndTheUndoSettingAndHintARoundInPlay) {
    // Two moves and one undo leave one move on the board and one to redo; a new move then discards
    // the one to redo. Undoing the finishing move puts the round back in play, so Redo and Hint
    // both come on.
    const RedoSituation situations[] = {
        {"no match", [](CGame&) {}, 1, false, false},
        {"round start", [](CGame& g) { StartMatch(g, 0, 1); }, 1, false, true},
        {"after an undo", [](CGame& g) { StartMatch(g, 0, 1), Moves(g, 2), Undos(g, 1); }, 1, true,
         true},
        {"after an undo, undo off", [](CGame& g) { StartMatch(g, 0, 1), Moves(g, 2), Undos(g, 1); },
         0, false, true},
        {"after an undo and a new move",
         [](CGame& g) { StartMatch(g, 0, 1), Moves(g, 2), Undos(g, 1), Moves(g, 1); }, 1, false,
         true},
        {"the computer to move", [](CGame& g) { StartMatch(g, 3, 1), Moves(g, 1); }, 1, false,
         false},
        {"after the last round", [](CGame& g) { StartMatch(g, 0, 1), PlayOutMatch(g); }, 1, false,
         false},
        {"the finishing move undone",
         [](CGame& g) { StartMatch(g, 0, 1), PlayOutMatch(g), Undos(g, 1); }, 1, true, true},
    };
    for (const RedoSituation& s : situations) {
        CGame game;
        s.reach(game);
        EXPECT_EQ(IsRedoEnabled(game, s.undoSetting), s.redoEnabled) << s.name;
        EXPECT_EQ(IsPersonToMove(game), s.hintEnabled) << s.name;
    }
}

} // namespace
