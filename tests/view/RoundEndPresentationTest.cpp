// The repaint that moves the game on: the round end's cues, animations and pictures, the result
// box, and the computer's turn.
#include "CKazuroView.h"

#include "CommandIds.h"
#include "MatchFile.h"
#include "MatchSetup.h"
#include "MessageBox.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace {

// Brings rounds and matches to a full board and then checks what the next repaint makes of them:
// its cues, animations, pictures, the result box and the computer's move. The helpers stop with
// the last number placed and nothing drawn, so a test first notes the length of the cue log and
// then calls Draw, which presents the end once. PlayMatchEndingIn gets there through the mouse
// handlers; PlayStrongMatchThePersonLeads goes through the rules, so its tests undo the last
// number and drop it again through the view before they draw.
class RoundEndPresentationTest : public ViewTest {
protected:
    // Plays the round in play to its full board through the mouse handlers.
    void PlayRoundThroughView(std::mt19937& choices) {
        // No repaint comes between the drops. The computer moves by itself only inside a repaint,
        // so in a match against it DropChoice fills its turns too.
        while (!view->Game().IsBoardFull()) {
            ASSERT_TRUE(DropChoice(choices()));
        }
    }
    void PlayMatchThroughView(std::mt19937& choices) {
        PlayRoundThroughView(choices);
        // The first round is played before the loop, so at most kMaxRounds - 1 presses follow. If
        // a press started no round, the board would stay full, the next call would return at once
        // and the bound would end the loop, leaving the assertion below to report it.
        for (int round = 1; round < kMaxRounds && !view->Game().IsMatchOver(); ++round) {
            view->OnLButtonDown(0, 0);
            PlayRoundThroughView(choices);
        }
        ASSERT_TRUE(view->Game().IsMatchOver()) << "a press on the full board starts no round";
    }
    Outcome Result() const {
        int total0 = 0;
        int total1 = 0;
        view->Game().Scores()->GetTotals(total0, total1);
        // Equality is tested first, so the second comparison only has to tell the two winners
        // apart: 40 to 40 is a tie, 41 to 40 goes to side 0.
        return total0 == total1  ? Outcome::Tie
               : total0 > total1 ? Outcome::Side0Wins
                                 : Outcome::Side1Wins;
    }
    // Plays matches with seeded choices until one ends in the outcome; the last drop is left
    // for the repaint to present.
    void PlayMatchEndingIn(int level, int rounds, int undo, int navi, Outcome outcome) {
        // Each seed starts a new match, which replaces the one that ended otherwise. On success
        // the wanted match is still in the view, with its end not yet drawn.
        for (unsigned seed = 0; seed < 20000; ++seed) {
            std::mt19937 choices(seed);
            StartMatch(level, rounds, undo, navi);
            // The hint is asked for straight after StartMatch, so each match tried has had one,
            // including the match that is kept.
            if (askHint) {
                commands.Execute(ID_GAME_HINT);
            }
            PlayMatchThroughView(choices);
            if (Result() == outcome) {
                return;
            }
        }
        FAIL() << "no match ended in the asked outcome";
    }
    // Plays a match at the level over four rounds, without undo and navigation, through the
    // rules, both sides choosing mostly as level 4 does, until the person leads or draws at the
    // end and placed the last number: Undo then takes back that number alone. At level 4 the
    // computer's choices are its own; against Master they only stand in for its, which the
    // result box does not ask about.
    void PlayStrongMatchThePersonLeads(int level = kMaxLevel) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            std::mt19937 choices(seed);
            StartMatch(level, kMaxRounds, 0, 0);
            CGame& game = view->Game();
            while (!(game.IsBoardFull() && game.IsMatchOver())) {
                if (game.IsBoardFull()) {
                    StartNextRound(game);
                    continue;
                }
                const std::vector<Move> moves = game.LegalMoves();
                // The computer's turn is asked first, so the generator advances only on the
                // person's turns. There one draw in four on average leads to a random legal move,
                // which makes the seeds play different matches.
                const bool strongest = game.IsComputerTurn() || choices() % 4 != 0;
                ASSERT_TRUE(game.PlaceOn(strongest ? game.ChooseMove(kMaxLevel)
                                                   : moves[choices() % moves.size()]));
            }
            // A draw is accepted as well as a lead, because a drawn match earns the result box
            // too. The latest move must be side 0's, or one Undo would not leave exactly the
            // person's last number to place.
            if (Result() != Outcome::Side1Wins && game.History()->player == 0) {
                return;
            }
        }
        FAIL() << "the person never led";
    }
    // Read by PlayMatchEndingIn, so a test must set it before that call. GoogleTest builds a new
    // fixture for each test, so it starts out false every time.
    bool askHint = false;
    bool ShowsNextRoundMessage() {
        return CountPixels(*Screen(), {60, 160, 270, 190}, kWhite) > 100;
    }
};

TEST_F(RoundEndPresentationTest, CompletedRoundSoundsAnimatesAndAsksForTheNextRound) {
    StartMatch(0, 2);
    std::mt19937 choices(1);
    PlayRoundThroughView(choices);
    // Noted after the drops, so that only cues from the repaint are compared.
    const size_t cues = sound.log.size();
    Draw();
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 137"}));
    EXPECT_TRUE(ShowsNextRoundMessage());
    EXPECT_EQ(CountPixels(*Screen(), {0, 0, kSceneWidth, kSceneHeight}, Colour{255, 80, 0}), 0)
        << "the finish text is gone";
    SaveScreenshot(*Screen(), "scene-round-end");

    // The first picture is copied before the second repaint, so that the two can be compared pixel
    // by pixel.
    Surface shown(kSceneWidth, kSceneHeight);
    shown.Copy(*Screen(), 0, 0);
    Draw();
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 137"}))
        << "a later repaint neither sounds nor animates";
    EXPECT_EQ(CountDifferences(shown, *Screen()), 0);
}

TEST_F(RoundEndPresentationTest, LastRoundEndsOnTheResultPictures) {
    PlayMatchEndingIn(0, 1, 1, 1, Outcome::Side1Wins);
    const size_t cues = sound.log.size();
    Draw();
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 137", "cue 143"}));
    const auto screen = Screen();
    // Only the scroll's top 30 rows are compared, because the label is written over it from y 104
    // on. Side 1 won, so the left scroll shows the loss and the right one the win.
    EXPECT_EQ(CountDifferences(*screen, {22, 74, 142, 104}, Pictures().Lose(), 22, 74), 0);
    EXPECT_EQ(CountDifferences(*screen, {186, 74, 306, 104}, Pictures().Win(), 186, 74), 0);
    EXPECT_FALSE(ShowsNextRoundMessage());
    EXPECT_TRUE(resultBoxes.empty()) << "two persons never earn the result box";
    SaveScreenshot(*screen, "scene-match-end-two-persons");
}

// One row gives the match that is played, the settings left by a cancelled New Game box, and
// whether the result box must open. The rows are filled by position, so the order of the fields
// matters.
struct BoxCase {
    const char* name;
    Outcome outcome;
    // The match's own level and rounds, played without undo and navigation.
    int matchLevel;
    int matchRounds;
    // The settings a cancelled New Game box leaves before the repaint.
    int level;
    int rounds;
    // Unlike level and rounds, undo and navigation count as they stand at the repaint: switching
    // either on in a box that is then cancelled still loses the result box.
    int undo;
    int navi;
    bool earnsBox;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// it has to stay in the namespace of BoxCase.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class ResultBoxTest : public RoundEndPresentationTest,
                      public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ResultBoxTest, OpensOnlyAfterAQualifyingMatch) {
    const BoxCase& c = GetParam();
    PlayMatchEndingIn(c.matchLevel, c.matchRounds, 0, 0, c.outcome);
    // The box is cancelled between the last drop and the repaint, so the finished match is
    // presented under settings that may differ from its own.
    ChooseNewGame(c.level, c.rounds, c.undo, c.navi, IDCANCEL);
    Draw();
    int total0 = 0;
    int total1 = 0;
    view->Game().Scores()->GetTotals(total0, total1);
    if (c.earnsBox) {
        EXPECT_EQ(resultBoxes, (std::vector<std::pair<int, int>>{{total0, total1}}));
    } else {
        EXPECT_TRUE(resultBoxes.empty());
    }
    // Each match here is against the computer, so a single scroll stands in the middle, at x 104,
    // and shows the person's result.
    const Picture& scroll = c.outcome == Outcome::Tie         ? Pictures().Draw()
                            : c.outcome == Outcome::Side0Wins ? Pictures().Win()
                                                              : Pictures().Lose();
    EXPECT_EQ(CountDifferences(*Screen(), {104, 74, 224, 104}, scroll, 104, 74), 0);
    Draw();
    EXPECT_EQ(resultBoxes.size(), c.earnsBox ? 1u : 0u) << "a later repaint opens no box";
}

// After the outcome come the match's level and rounds, the box's level, rounds, undo and
// navigation, and the expected answer. In "cancelledHighestLevel" a match of level 1 over one
// round is won while the box leaves 4 and 4, and no result box opens. The names become parts of
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ResultBoxTest,
    ::testing::Values(
        BoxCase{"won", Outcome::Side0Wins, 4, 4, 4, 4, 0, 0, true},
        BoxCase{"drawn", Outcome::Tie, 4, 4, 4, 4, 0, 0, true},
        BoxCase{"lost", Outcome::Side1Wins, 4, 4, 4, 4, 0, 0, false},
        BoxCase{"undoOn", Outcome::Side0Wins, 4, 4, 4, 4, 1, 0, false},
        BoxCase{"navigationOn", Outcome::Side0Wins, 4, 4, 4, 4, 0, 1, false},
        BoxCase{"matchBelowLevelFour", Outcome::Side0Wins, 3, 4, 4, 4, 0, 0, false},
        BoxCase{"matchOfFewerRounds", Outcome::Side0Wins, 4, 3, 4, 4, 0, 0, false},
        // Level and rounds are the match's: a cancelled box can neither spoil nor earn it.
        BoxCase{"cancelledLowerLevel", Outcome::Side0Wins, 4, 4, 1, 1, 0, 0, true},
        BoxCase{"cancelledHighestLevel", Outcome::Side0Wins, 1, 1, 4, 4, 0, 0, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(RoundEndPresentationTest, AMatchInWhichAHintWasShownEarnsNoResultBox) {
    askHint = true;
    // Level, rounds, undo and navigation are those of the "won" case, which does open the box, so
    // only the hint can make the difference.
    PlayMatchEndingIn(kMaxLevel, kMaxRounds, 0, 0, Outcome::Side0Wins);
    Draw();
    EXPECT_TRUE(resultBoxes.empty());
}

// The box asks for the classic top level: Master, stronger still, does not earn it.
TEST_F(RoundEndPresentationTest, AMatchAgainstMasterEarnsNoResultBoxWhereLevelFourEarnsIt) {
    for (int level : {kMaxLevel, kMasterLevel}) {
        resultBoxes.clear();
        PlayStrongMatchThePersonLeads(level);
        // A fatal assertion inside a helper returns from the helper alone, so the test has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(view->Game().Undo());
        // The move is copied before the drop, because a new move clears what Redo could put back.
        const Move last = view->Game().RedoMoves().front();
        Drop(last.number, last.col, last.row);
        Draw();
        ASSERT_TRUE(view->Game().IsBoardFull() && view->Game().IsMatchOver());
        EXPECT_EQ(resultBoxes.size(), level == kMaxLevel ? 1u : 0u) << "level " << level;
    }
}

TEST_F(RoundEndPresentationTest, AMatchFromAFileEarnsTheResultBoxUnlessTheFileRecordsAHint) {
    PlayStrongMatchThePersonLeads();
    ASSERT_FALSE(HasFatalFailure());
    // The last move is left for the person to play again on the opened match.
    ASSERT_TRUE(view->Game().Undo());
    const Move last = view->Game().RedoMoves().front();
    for (bool hint : {false, true}) {
        const std::string path = folder.filePath("match.kazuro").toStdString();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the Open command reads it. Binary mode keeps line ends from being translated.
        std::ofstream(path, std::ios::binary) << WriteMatchFile(view->Game(), hint);
        resultBoxes.clear();
        openAnswer = path;
        commands.Execute(ID_FILE_OPEN);
        Drop(last.number, last.col, last.row);
        Draw();
        ASSERT_TRUE(view->Game().IsBoardFull() && view->Game().IsMatchOver());
        EXPECT_EQ(resultBoxes.size(), hint ? 0u : 1u) << (hint ? "with a hint" : "without");
        // Takes the last number back again, so that the second pass writes its file from the same
        // position, this time with the hint recorded.
        ASSERT_TRUE(view->Game().Undo());
    }
}

TEST_F(RoundEndPresentationTest, FinishAnimationEndsOnTheFullSizedTextAtTheDropPoint) {
    StartMatch(0, 2);
    std::mt19937 choices(5);
    PlayRoundThroughView(choices);
    Draw();
    Surface before(kSceneWidth, kSceneHeight);
    before.Copy(*Screen(), 0, 0);
    view->RunAnimation(CKazuroView::Animation::Finish);
    Surface expected(kSceneWidth, kSceneHeight);
    expected.Copy(before, 0, 0);
    // The animation must leave the picture it started from with frame 40 of the finish text on
    // top. The colour count below proves that text was drawn at all, since two pictures without it
    // would match as well.
    CScenePainter(Pictures()).DrawFinishFrame(expected, view->Game(), 40);
    EXPECT_EQ(CountDifferences(expected, *Screen()), 0);
    EXPECT_GT(CountPixels(*Screen(), {0, 0, kSceneWidth, kSceneHeight}, Colour{255, 80, 0}), 10);
    SaveScreenshot(*Screen(), "scene-finish-animation-end");
}

TEST_F(RoundEndPresentationTest, ResultAnimationEndsOnTheStaticResult) {
    PlayMatchEndingIn(2, 1, 1, 1, Outcome::Side0Wins);
    // Over a blank window the last frame shows the result pictures alone.
    Screen()->FillRect(0, 0, kSceneWidth, kSceneHeight, kBlack, kBlack);
    view->RunAnimation(CKazuroView::Animation::Result);
    Surface expected(kSceneWidth, kSceneHeight);
    CScenePainter(Pictures()).DrawRoundEnd(expected, view->Game());
    EXPECT_EQ(CountDifferences(expected, *Screen()), 0);
    EXPECT_FALSE(IsPlain(*Screen(), {104, 74, 224, 254}, kBlack));
}

TEST_F(RoundEndPresentationTest, ComputerMovesInsideTheRepaintThroughTheMouseHandlers) {
    StartMatch(1, 1);
    ASSERT_TRUE(DropChoice(0));
    int number = 0;
    int x = 0;
    int y = 0;
    // Asks for the computer's choice without placing it. The repaint must then make the same move,
    // so number and square are known beforehand.
    view->Game().ComputerMove(number, x, y);
    int col = -1;
    int row = -1;
    ASSERT_TRUE(CGame::PixelToSquare(x, y, col, row));
    const size_t cues = sound.log.size();
    Draw();
    EXPECT_EQ(view->Game().Cell(col, row)->m_number, number);
    EXPECT_EQ(view->Game().Player(), 0);
    EXPECT_FALSE(TrayHolds(number));
    EXPECT_EQ(CuesSince(cues), (std::vector<std::string>{"cue 136"}));
    EXPECT_FALSE(view->IsDragging());
    // Squares start at 117, 76 with a pitch of 35, so column 2, row 1 lies at 187, 111.
    EXPECT_TRUE(ShowsPicture(*Screen(), Pictures().Tile(number), 117 + 35 * col, 76 + 35 * row))
        << "the nested repaint shows the computer's number on its square";
}

TEST_F(RoundEndPresentationTest, ComputerOpensItsRoundAtTheFirstRepaint) {
    StartMatch(1, 2);
    std::mt19937 choices(3);
    PlayRoundThroughView(choices);
    view->OnLButtonDown(0, 0);
    // The press starts the round with side 1 to move but places nothing for it; the number follows
    // in the repaint.
    ASSERT_EQ(view->Game().Player(), 1);
    Draw();
    EXPECT_EQ(view->Game().Player(), 0);
    EXPECT_EQ(TrayCount(), 16);
}

TEST_F(RoundEndPresentationTest, MatchAgainstTheComputerPlaysToItsResultThroughRepaints) {
    StartMatch(1, 1);
    unsigned choice = 0;
    Draw();
    while (!view->Game().IsBoardFull()) {
        ASSERT_EQ(view->Game().Player(), 0);
        ASSERT_TRUE(DropChoice(choice++));
        // The computer answers inside this repaint, so the person is to move whenever the loop
        // comes round. After the last number the same repaint presents the end.
        Draw();
    }
    const std::vector<std::string>& log = sound.log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "cue 137"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "cue 143"), 1);
    EXPECT_EQ(log.back(), "cue 143");
    SaveScreenshot(*Screen(), "scene-match-end-computer");
}

} // namespace
