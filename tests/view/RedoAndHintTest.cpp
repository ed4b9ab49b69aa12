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

TEST_F(RedoAndHintTest, TheHintIsTheEnginesLevelFourChoiceMarkedUntilTheNextMove) {
    // A match at level 1, in a position where level 1 would choose another move than level 4,
    // so that a hint searched at the match's own level shows.
    const auto levelsChooseApart = [this] {
        return EngineThinks(view->Game(), 1) != EngineThinks(view->Game(), kMaxLevel);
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
    EXPECT_EQ(EngineThinks(view->Game(), kMaxLevel), "= " + std::to_string(hint.number) + " " +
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

// The player learns what a hint costs when it costs something: at the first hint of a match
// that could still earn the result box, once.
TEST_F(RedoAndHintTest, TheFirstHintOfAMatchThatCouldEarnTheResultBoxSaysItCanNoLonger) {
    struct Case {
        const char* name;
        int level;
        int rounds;
        int undo;
        int navi;
        bool told;
    };
    const Case cases[] = {
        {"a match that could earn it", kMaxLevel, kMaxRounds, 0, 0, true},
        {"a lower level", kMaxLevel - 1, kMaxRounds, 0, 0, false},
        {"fewer rounds", kMaxLevel, kMaxRounds - 1, 0, 0, false},
        {"undo on", kMaxLevel, kMaxRounds, 1, 0, false},
        {"navigation on", kMaxLevel, kMaxRounds, 0, 1, false},
    };
    const std::vector<std::string> notice = {
        "A match in which a hint is shown earns no result box."};
    for (const Case& c : cases) {
        told.clear();
        StartMatch(c.level, c.rounds, c.undo, c.navi);
        Draw();
        commands.Execute(ID_GAME_HINT);
        EXPECT_EQ(told, c.told ? notice : std::vector<std::string>{}) << c.name;
        ASSERT_TRUE(view->Hint().has_value()) << c.name;
        const Move hint = *view->Hint();
        Drop(hint.number, hint.col, hint.row);
        Draw();
        commands.Execute(ID_GAME_HINT);
        EXPECT_EQ(told.size(), c.told ? 1u : 0u) << c.name << ": told again";
    }
    // A match whose file records a hint could earn nothing any more.
    const std::string path = folder.filePath("hinted.kazuro").toStdString();
    saveAnswer = path;
    commands.Execute(ID_FILE_SAVE);
    StartMatch(kMaxLevel, kMaxRounds, 0, 0);
    told.clear();
    openAnswer = path;
    commands.Execute(ID_FILE_OPEN);
    commands.Execute(ID_GAME_HINT);
    EXPECT_TRUE(told.empty()) << "a match from a file that records a hint";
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

// A drop the square refuses places nothing, so the round that Redo fills after it ends as any
// round Redo fills: on its last picture, without the finish cue and animation again.
TEST_F(RedoAndHintTest, ARedoThatFillsTheBoardAfterARefusedDropPresentsNoRoundEnd) {
    for (bool byKeys : {false, true}) {
        StartMatch(0, 2);
        while (DropChoice(3)) {
            Draw();
        }
        commands.Execute(ID_GAME_UNDO);
        ASSERT_FALSE(view->Game().IsBoardFull());
        // The top left square holds a seed, which refuses every number.
        const int number = g_tray[0];
        if (byKeys) {
            PlayByKeys({0, 0, number});
        } else {
            Drop(number, 0, 0);
        }
        Draw();
        ASSERT_TRUE(TrayHolds(number)) << "the drop was refused";
        const size_t cues = sound.log.size();
        const size_t pauses = clock.pauses.size();
        commands.Execute(ID_GAME_REDO);
        Draw();
        ASSERT_TRUE(view->Game().IsBoardFull());
        EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 136"}))
            << (byKeys ? "by keys" : "by the mouse");
        EXPECT_EQ(clock.pauses.size(), pauses) << "an animation ran";
    }
}
