// Redo and Hint as the view offers them: their states, cues, effects and the hint's marks.
#include "CKazuroView.h"

#include "CEngine.h"
#include "CTrayKeeper.h"
#include "CommandIds.h"
#include "MatchFile.h"
#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using RedoAndHintTest = ViewTest;

bool Enabled(const CommandTable& commands, int id) {
    return commands.State(id).IsEnabled();
}

// The match as the rules hold it: board, blockers, bounds, tray, scores, turn and redo.
std::string Position(CGame& game) {
    return EnginePosition(game) + WriteMatchFile(game, false);
}

// The engine's choice at a level for the position of the game, on a copy of the match.
std::string EngineThinks(const CGame& game, int level) {
    const CTrayKeeper keeper;
    auto read = ReadMatchFile(WriteMatchFile(game, false), 0);
    CEngine engine(*std::get<MatchRead>(read).game, [] { return 0u; });
    CommandLine think;
    SplitLine("think " + std::to_string(level), think);
    return engine.Execute(think);
}

bool ShowsRingAt(const Surface& screen, ScenePoint at, Colour colour) {
    return screen.PixelAt(at.x - 1, at.y - 1) == colour &&
           screen.PixelAt(at.x + kTileSize + 1, at.y + kTileSize + 1) == colour;
}

} // namespace

TEST_F(RedoAndHintTest, RedoIsOfferedAfterAnUndoUnderTheUndoSettingAndPutsTheMovesBack) {
    for (int undo : {1, 0}) {
        StartMatch(2, 1, undo);
        Draw();
        EXPECT_FALSE(Enabled(commands, ID_GAME_REDO));
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(DropChoice(5));
            Draw();
        }
        if (!undo) {
            ASSERT_TRUE(view->Game().Undo());
            EXPECT_FALSE(Enabled(commands, ID_GAME_REDO)) << "the undo setting is off";
            continue;
        }
        const std::string played = Position(view->Game());
        commands.Execute(ID_GAME_UNDO);
        const std::string once = Position(view->Game());
        commands.Execute(ID_GAME_UNDO);
        ASSERT_TRUE(Enabled(commands, ID_GAME_REDO));
        const size_t cues = sound.log.size();
        commands.Execute(ID_GAME_REDO);
        EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 136"}));
        EXPECT_EQ(Position(view->Game()), once);
        commands.Execute(ID_GAME_REDO);
        EXPECT_EQ(Position(view->Game()), played);
        EXPECT_FALSE(Enabled(commands, ID_GAME_REDO));
        Draw();
        EXPECT_EQ(Position(view->Game()), played) << "the person is to move: nothing follows";
    }
}

TEST_F(RedoAndHintTest, ANewMoveLosesWhatRedoCouldPutBack) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(1));
    ASSERT_TRUE(DropChoice(2));
    commands.Execute(ID_GAME_UNDO);
    ASSERT_TRUE(Enabled(commands, ID_GAME_REDO));
    ASSERT_TRUE(DropChoice(7));
    EXPECT_FALSE(Enabled(commands, ID_GAME_REDO));
}

TEST_F(RedoAndHintTest, TheHintIsTheEnginesMasterChoiceMarkedUntilTheNextMove) {
    // A match at level 1, in a position where Master would choose another move than level 4
    // and than level 1, so that a hint searched at the classic top level or at the match's
    // own level shows.
    const auto levelsChooseApart = [this] {
        const std::string master = EngineThinks(view->Game(), kMasterLevel);
        return master != EngineThinks(view->Game(), kMaxLevel) &&
               master != EngineThinks(view->Game(), 1);
    };
    for (unsigned seed = 0; seed < 100; ++seed) {
        std::mt19937 choices(seed);
        StartMatch(1, 1);
        while (!view->Game().IsBoardFull() && !levelsChooseApart() && DropChoice(choices())) {
            Draw();
        }
        if (!view->Game().IsBoardFull()) {
            break;
        }
    }
    ASSERT_TRUE(levelsChooseApart()) << "no position in which the levels choose apart";
    ASSERT_TRUE(Enabled(commands, ID_GAME_HINT));
    const std::string before = Position(view->Game());
    commands.Execute(ID_GAME_HINT);
    ASSERT_TRUE(view->Hint().has_value());
    const Move hint = *view->Hint();
    EXPECT_EQ(EngineThinks(view->Game(), kMasterLevel), "= " + std::to_string(hint.number) + " " +
                                                            std::to_string(hint.col) + " " +
                                                            std::to_string(hint.row));
    EXPECT_EQ(Position(view->Game()), before) << "a hint places nothing";
    Draw();
    const auto screen = Screen();
    EXPECT_TRUE(ShowsRingAt(*screen, SquareToPixel(hint.col, hint.row), kHintGreen));
    EXPECT_TRUE(ShowsRingAt(*screen, CTray().SlotOrigin(hint.number), kHintGreen));
    const ScenePoint square = SquareToPixel(hint.col, hint.row);
    EXPECT_GT(CountPixels(*screen, {square.x, square.y, square.x + kTileSize, square.y + kTileSize},
                          kHintGreen),
              20)
        << "the number is written on its square";
    SaveScreenshot(*screen, "hint-mark");
    Drop(hint.number, hint.col, hint.row);
    EXPECT_FALSE(view->Hint().has_value());
    Draw();
    EXPECT_EQ(CountPixels(*Screen(), {0, 0, kSceneWidth, kSceneHeight}, kHintGreen), 0);
}

TEST_F(RedoAndHintTest, AHintIsOfferedOnlyWhileAPersonIsToMoveInARound) {
    EXPECT_FALSE(Enabled(commands, ID_GAME_HINT)) << "no match";
    StartMatch(0, 1);
    EXPECT_TRUE(Enabled(commands, ID_GAME_HINT));
    PlayOutRound(view->Game());
    EXPECT_FALSE(Enabled(commands, ID_GAME_HINT)) << "a full board";
}

TEST_F(RedoAndHintTest, AnUndoARedoOrANewRoundTakesTheHintAway) {
    StartMatch(0, 2);
    ASSERT_TRUE(DropChoice(1));
    ASSERT_TRUE(DropChoice(1));
    const int commandsTakingIt[] = {ID_GAME_UNDO, ID_GAME_UNDO, ID_GAME_REDO, ID_GAME_UNDO,
                                    ID_GAME_RESET};
    for (int id : commandsTakingIt) {
        commands.Execute(ID_GAME_HINT);
        ASSERT_TRUE(view->Hint().has_value());
        ASSERT_TRUE(Enabled(commands, id)) << id;
        commands.Execute(id);
        EXPECT_FALSE(view->Hint().has_value()) << id;
    }
}
