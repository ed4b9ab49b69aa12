// Matches in files as the view keeps them: Save, Save As and Open, their failures, files that
// are no regular files, and the match kept for Continue when the window closes.
#include "CKazuroView.h"

#include "CaseName.h"
#include "ChildRun.h"
#include "CommandIds.h"
#include "FileSizeLimit.h"
#include "MatchFile.h"
#include "MatchLimits.h"
#include "MatchProblemText.h"
#include "MatchSetup.h"
#include "System.h"
#include "ViewFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using MatchFilesTest = ViewTest;

// Drives the file commands as a person would and compares the files, the warnings and the board. A
// test sets saveAnswer or openAnswer to the path a file box will return, where an empty one
// cancels, then executes a command id. Files are read back whole as bytes and held against
// WriteMatchFile of the game in the view. Restart closes and starts again, so what remains
// afterwards comes from the kept match. The fixture notes warnings and opened boxes in lists,
// which tests clear before the step they look at.
std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A match to carry through the file: its opponent and its number of rounds, with a name for the
// test.
struct MatchKind {
    const char* name;
    int level;
    int rounds;
};

// Gives GoogleTest the name to print for a parameter.
void PrintTo(const MatchKind& kind, std::ostream* out) {
    *out << kind.name;
}

class SaveAndOpenTest : public MatchFilesTest, public ::testing::WithParamInterface<MatchKind> {};

} // namespace

TEST_P(SaveAndOpenTest, SavingThenOpeningGivesBackTheSameMatchInEveryRound) {
    const std::string path = folder.filePath("match.kazuro").toStdString();
    StartMatch(GetParam().level, GetParam().rounds);
    // Counts on through the rounds, so that the drops differ from one to the next.
    unsigned choice = 0;
    for (int round = 1; round <= GetParam().rounds; ++round) {
        for (int drop = 0; drop < 5; ++drop) {
            ASSERT_TRUE(DropChoice(choice++));
            // The repaint lets a computer opponent make its move before the next drop.
            Draw();
        }
        saveAnswer = path;
        // Save As asks again in each round although the match has a file already; the same answer
        // overwrites it.
        commands.Execute(ID_FILE_SAVE_AS);
        const std::string saved = EnginePosition(view->Game());
        // Puts a different match on the board, so an equal position afterwards can only have come
        // from the file.
        StartMatch(0, 1);
        openAnswer = path;
        commands.Execute(ID_FILE_OPEN);
        EXPECT_EQ(EnginePosition(view->Game()), saved) << "round " << round;
        EXPECT_EQ(view->Game().Round(), round);
        EXPECT_EQ(view->Game().Level(), GetParam().level) << "the opened match's opponent plays on";
        // The opened match plays on to the next round.
        while (DropChoice(choice++)) {
            Draw();
        }
        // A press of the mouse starts the next round; after the last one there is none to start.
        if (round < GetParam().rounds) {
            view->OnLButtonDown(0, 0);
        }
    }
    EXPECT_TRUE(view->Game().IsBoardFull() && view->Game().IsMatchOver());
    EXPECT_TRUE(warnings.empty());
}

// Two persons, a middle level over four rounds, and the highest named level, so the file must
// bring back the level as well as the numbers.
INSTANTIATE_TEST_SUITE_P(Kinds, SaveAndOpenTest,
                         ::testing::Values(MatchKind{"TwoPersonsTwoRounds", 0, 2},
                                           MatchKind{"LevelThreeFourRounds", 3, 4},
                                           MatchKind{"MasterTwoRounds", kMasterLevel, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFilesTest, SaveWritesToTheFileTheMatchCameFromAndANewMatchHasNone) {
    const std::string first = folder.filePath("first.kazuro").toStdString();
    const std::string other = folder.filePath("other.kazuro").toStdString();
    saveAnswer = first;
    StartMatch(0, 1);
    // A move before each save makes the text differ from the last one, so a save that did nothing
    // would be noticed.
    ASSERT_TRUE(DropChoice(0));
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(first), WriteMatchFile(view->Game(), false)) << "the first save asks";
    ASSERT_TRUE(DropChoice(0));
    // From here a box would answer with the other file. That it does not come into being proves
    // that Save did not ask.
    saveAnswer = other;
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(first), WriteMatchFile(view->Game(), false)) << "saved again without asking";
    EXPECT_FALSE(std::filesystem::exists(other));
    // The new match has no file; opening then ties it to the first one again.
    StartMatch(0, 1);
    openAnswer = first;
    commands.Execute(ID_FILE_OPEN);
    ASSERT_TRUE(DropChoice(0));
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(first), WriteMatchFile(view->Game(), false)) << "an opened match saves there";
    EXPECT_FALSE(std::filesystem::exists(other));
    StartMatch(0, 1);
    // This is the first Save that has to ask, so now the other file appears.
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(other), WriteMatchFile(view->Game(), false)) << "a new match asks for a file";
}

// The kept match remembers the file it belonged to when the window closed, so that Save after
// Continue writes there; a match that never had a file still asks for one.
TEST_F(MatchFilesTest, SaveAfterContinueWritesToTheFileTheMatchLastBelongedTo) {
    const std::string saved = folder.filePath("saved.kazuro").toStdString();
    const std::string opened = folder.filePath("opened.kazuro").toStdString();
    const std::string other = folder.filePath("other.kazuro").toStdString();
    struct Case {
        const char* name;
        // Gives the match its file, or leaves it without one.
        std::function<void()> give;
        // The file that Save must write after Continue; other stands for a match that had none and
        // therefore asks.
        std::string expected;
    };
    // The order matters: the second case copies the file the first one saved.
    const Case cases[] = {
        {"saved",
         [&] {
             saveAnswer = saved;
             commands.Execute(ID_FILE_SAVE);
         },
         saved},
        {"opened",
         [&] {
             std::filesystem::copy_file(saved, opened);
             openAnswer = opened;
             commands.Execute(ID_FILE_OPEN);
         },
         opened},
        {"without a file", [] {}, other},
    };
    for (const Case& c : cases) {
        // A new match belongs to no file, so each case starts without the path of the one before.
        StartMatch(0, 1);
        c.give();
        // A move after the file was written, so the kept match is ahead of its file and only the
        // later Save brings them level.
        ASSERT_TRUE(DropChoice(2));
        Restart();
        commands.Execute(ID_GAME_CONTINUE);
        EXPECT_EQ(document->GetPathName(), c.expected == other ? "" : c.expected) << c.name;
        ASSERT_TRUE(DropChoice(4));
        saveAnswer = other;
        // Forgets earlier boxes, such as the one of the first save, so that only this Save is
        // counted.
        boxes.clear();
        commands.Execute(ID_FILE_SAVE);
        EXPECT_EQ(Text(c.expected), WriteMatchFile(view->Game(), false)) << c.name;
        // One box for the match without a file, none for the others.
        EXPECT_EQ(boxes.size(), c.expected == other ? 1u : 0u) << c.name << ": asked";
        EXPECT_EQ(std::filesystem::exists(other), c.expected == other) << c.name;
        // Taken away for the next case, which checks whether it exists. Removing a file that is
        // not there is no error.
        std::filesystem::remove(other);
    }
    EXPECT_TRUE(warnings.empty());
}

// The boxes open where the last match was saved or opened, else in the home folder; Save As
// proposes the match's own file.
TEST_F(MatchFilesTest, TheFileBoxesOpenInTheLastMatchesFolderAndSaveAsProposesTheOwnFile) {
    const std::string home = System::HomeFolder();
    const std::string mine = folder.filePath("mine").toStdString();
    const std::string theirs = folder.filePath("theirs").toStdString();
    std::filesystem::create_directories(mine);
    std::filesystem::create_directories(theirs);
    StartMatch(0, 1);
    // Both answers are still empty, so the two boxes are noted and cancelled.
    commands.Execute(ID_FILE_OPEN);
    commands.Execute(ID_FILE_SAVE_AS);
    EXPECT_EQ(boxes, (std::vector<FileBox>{{home, ""}, {home, ""}})) << "nothing saved or opened";
    boxes.clear();
    saveAnswer = mine + "/first.kazuro";
    commands.Execute(ID_FILE_SAVE_AS);
    EXPECT_EQ(matchFolder, mine);
    // With the answer empty the boxes below are only noted: the match and the remembered folder
    // stay as they are.
    saveAnswer.clear();
    commands.Execute(ID_FILE_SAVE_AS);
    commands.Execute(ID_FILE_OPEN);
    // The new match has no file to propose, but the folder of the last one is still remembered:
    // the last entry is mine with no name.
    StartMatch(0, 1);
    commands.Execute(ID_FILE_SAVE_AS);
    // The first entry belongs to the save that answered with the new file: until it was done, the
    // boxes opened in the home folder.
    EXPECT_EQ(boxes,
              (std::vector<FileBox>{{home, ""}, {mine, "first.kazuro"}, {mine, ""}, {mine, ""}}));
    std::filesystem::copy_file(mine + "/first.kazuro", theirs + "/second.kazuro");
    openAnswer = theirs + "/second.kazuro";
    commands.Execute(ID_FILE_OPEN);
    EXPECT_EQ(matchFolder, theirs) << "an opened match's folder";
    boxes.clear();
    commands.Execute(ID_FILE_SAVE_AS);
    EXPECT_EQ(boxes, (std::vector<FileBox>{{theirs, "second.kazuro"}}));
    // Both the remembered folder and the match's own file are gone now, so the boxes must fall
    // back to the home folder.
    std::filesystem::remove_all(theirs);
    boxes.clear();
    // Otherwise the box would answer with the file just deleted, and opening it would add a
    // warning.
    openAnswer.clear();
    commands.Execute(ID_FILE_OPEN);
    EXPECT_EQ(boxes, (std::vector<FileBox>{{home, ""}})) << "a folder that has gone";
    boxes.clear();
    commands.Execute(ID_FILE_SAVE_AS);
    // The name is still proposed, though no longer in its own folder.
    EXPECT_EQ(boxes, (std::vector<FileBox>{{home, "second.kazuro"}}))
        << "the match's own folder has gone";
    EXPECT_TRUE(warnings.empty());
}

// A name given on the command line is relative to the folder the program started in; the match
// keeps its file whole, for Save in this run and for Continue in a later one.
TEST_F(MatchFilesTest, AFileNamedRelativeToTheStartFolderBelongsToTheMatchByItsWholePath) {
    const std::string path = folder.filePath("given.kazuro").toStdString();
    StartMatch(0, 1);
    // Saved by its whole path first, so that there is a file to open by its short name.
    saveAnswer = path;
    commands.Execute(ID_FILE_SAVE);
    const std::filesystem::path started = std::filesystem::current_path();
    // The current folder belongs to the whole process, so the old one is put back before the first
    // ASSERT, which would leave the test early.
    std::filesystem::current_path(folder.path().toStdString());
    const bool opened = document->OnOpenDocument("given.kazuro");
    std::filesystem::current_path(started);
    ASSERT_TRUE(opened);
    // The name given was relative, so a whole path here was worked out while the other folder was
    // current.
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(matchFolder, folder.path().toStdString());
}

TEST_F(MatchFilesTest, SavingAndOpeningNeedAMatchOrAFileAndACancelledBoxDoesNothing) {
    // Before a match there is nothing to save, but a file can be opened.
    EXPECT_FALSE(commands.State(ID_FILE_SAVE).IsEnabled());
    EXPECT_FALSE(commands.State(ID_FILE_SAVE_AS).IsEnabled());
    EXPECT_TRUE(commands.State(ID_FILE_OPEN).IsEnabled());
    commands.Execute(ID_FILE_OPEN);
    EXPECT_FALSE(view->Game().IsMatchRunning()) << "the box was cancelled";
    StartMatch(0, 1);
    EXPECT_TRUE(commands.State(ID_FILE_SAVE).IsEnabled());
    // The answer is empty, so the box is cancelled, and that is not worth a warning.
    commands.Execute(ID_FILE_SAVE);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MatchFilesTest, AFileThatCannotBeOpenedIsNamedWithWhyAndTheMatchOnTheBoardStays) {
    const std::string broken = folder.filePath("broken.kazuro").toStdString();
    const std::string large = folder.filePath("large.kazuro").toStdString();
    std::ofstream(broken, std::ios::binary)
        << "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\nplace 1 0 9\nundo\nundo\n";
    // One byte more than the limit, the smallest file that is refused for its size.
    std::ofstream(large, std::ios::binary) << std::string(kMaxMatchFileBytes + 1, '#');
    StartMatch(3, 2);
    ASSERT_TRUE(DropChoice(2));
    Draw();
    const std::string mine = folder.filePath("mine.kazuro").toStdString();
    saveAnswer = mine;
    // Gives the match its own file, so that a failed open could wrongly replace that path.
    commands.Execute(ID_FILE_SAVE);
    const std::string before = EnginePosition(view->Game());
    struct Case {
        std::string path;
        std::string why;
    };
    const Case cases[] = {
        {broken, "line 5: undo: there is no move to take back"},
        {large, "the file is larger than a match file can be (16 KB)"},
        {folder.filePath("missing.kazuro").toStdString(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        warnings.clear();
        openAnswer = c.path;
        commands.Execute(ID_FILE_OPEN);
        // Comparing the whole list shows that there was one warning and no second.
        EXPECT_EQ(warnings,
                  std::vector<std::string>{"The match in \"" + c.path + "\" cannot be opened:\n" +
                                           c.why + ".\nThe match on the board is as it was."});
        EXPECT_EQ(EnginePosition(view->Game()), before) << c.path;
    }
    // If Save asked now, the box would be cancelled and the new move would not reach the file.
    saveAnswer.clear();
    ASSERT_TRUE(DropChoice(4));
    Draw();
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(mine), WriteMatchFile(view->Game(), false))
        << "the match still belongs to its own file";
}

// Before any match, and after a match that could not be opened at start-up, no match is on the
// board to stay as it was: the refusal says only what it could not open, and why.
TEST_F(MatchFilesTest, ARefusalWithNoMatchOnTheBoardSaysNothingOfOne) {
    const std::string missing = folder.filePath("missing.kazuro").toStdString();
    openAnswer = missing;
    // The first attempt comes before any match, the second after an open that failed; both must
    // word it alike, without the sentence about the board.
    for (int attempt = 0; attempt < 2; ++attempt) {
        warnings.clear();
        commands.Execute(ID_FILE_OPEN);
        EXPECT_EQ(warnings, std::vector<std::string>{"The match in \"" + missing +
                                                     "\" cannot be opened:\nNo such file or "
                                                     "directory."});
        EXPECT_FALSE(view->Game().IsMatchRunning());
    }
}

namespace {

// A match file that is refused, and why, in English and in Japanese.
struct Reason {
    // Used for the test's name and in GoogleTest's messages.
    const char* name;
    // The whole text of the file, header included.
    std::string lines;
    // The reason alone, without the full stop at its end: the message around it adds that, in
    // Japanese too.
    std::string english;
    std::string japanese;
};

// The deal of the example of the README: 10 . 8 . 12 on the first row, 3 . 25 . 20 on the
// third.
const std::string kDealt = "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\n";

// Files count columns and rows from 0, column first, while the messages count from 1, row first.
// In the first case 9 goes to column 0 + 1 of the first row, between 10 and 8. Then 13 is tried at
// column 0, row 1, which the message calls row 2, column 1; it lies between 10 and 3, so it takes
// 4 to 9.
const Reason kReasons[] = {
    {"a number the square refuses", kDealt + "place 1 0 9\nplace 0 1 13\n",
     "line 4: place: 13 does not fit row 2, column 1, which takes 4 to 9",
     "4 行目: place: 13 は 2 行 1 列に置けません。そのマスに置けるのは 4 から 9 までです"},
    {"a square that holds a number", kDealt + "place 2 2 9\n",
     "line 3: place: 9 does not fit row 3, column 3, which holds 25 already",
     "3 行目: place: 9 は 3 行 3 列に置けません。そのマスにはすでに 25 があります"},
    {"a square with no number on both sides", kDealt + "place 1 1 9\n",
     "line 3: place: 9 does not fit row 2, column 2, which takes no number until its row or its "
     "column has numbers on both sides of it",
     "3 行目: place: 9 は 2 行 2 列に置けません。そのマスの行か列で両隣に数が並ぶまで、何も置け"
     "ません"},
    {"a truncated line", kDealt + "place 1 0\n", "line 3: place takes 3 numbers, not 2",
     "3 行目: place には数が 3 個要りますが、2 個あります"},
    {"a level of no game", "# kazuro match 1\nnew_match 9 1 10 3 17 8 25 1 12 20 5\n",
     "line 2: new_match: the level must be 0 to 5, not 9",
     "2 行目: new_match: レベルは 0 から 5 までです。9 は範囲外です"},
    {"a seed that is no number", "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 x\n",
     "line 2: new_match: seed 9 must be a whole number, not x",
     "2 行目: new_match: 最初に置く 9 番目の数は整数で書きます。x は整数ではありません"},
    {"a number on the board", kDealt + "place 1 0 25\n",
     "line 3: place: 25 is on the board already", "3 行目: place: 25 はすでに盤の上にあります"},
    {"an empty file", "", "the file is empty", "ファイルが空です"},
};

// Prints the case by its name in place of the file's text and both messages.
void PrintTo(const Reason& reason, std::ostream* out) {
    *out << reason.name;
}

class RefusedMatchFile : public MatchFilesTest, public ::testing::WithParamInterface<Reason> {
protected:
    // The default locale holds for the whole process, so it is put back here, where it happens
    // even if the test stopped early; later tests expect the English texts.
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        MatchFilesTest::TearDown();
    }
};

} // namespace

// The reason is the program's own, in the person's language, and says in plain words what is
// wrong: for a move, which number, which square, counted from 1, and what the square takes.
TEST_P(RefusedMatchFile, IsToldInThePersonsLanguage) {
    const std::string path = folder.filePath("refused.kazuro").toStdString();
    std::ofstream(path, std::ios::binary) << GetParam().lines;
    // With a match on the board the warning ends with the sentence that it stays as it was.
    StartMatch(0, 1);
    openAnswer = path;
    commands.Execute(ID_FILE_OPEN);
    EXPECT_EQ(warnings, std::vector<std::string>{"The match in \"" + path +
                                                 "\" cannot be opened:\n" + GetParam().english +
                                                 ".\nThe match on the board is as it was."});
    warnings.clear();
    // Changed while the program runs: the same command on the same file must now speak Japanese.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    commands.Execute(ID_FILE_OPEN);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"\"" + path + "\" の対局を開けません:\n" +
                                       GetParam().japanese + "。\n盤上の対局はそのままです。"});
}

// One test for each entry of the table, so a new reason needs only a new entry with both texts.
INSTANTIATE_TEST_SUITE_P(Reasons, RefusedMatchFile, ::testing::ValuesIn(kReasons),
                         CaseName<Reason>);

// Every problem, with every argument a number can be, is worded whole in both languages: each
// place its text names is filled.
TEST(MatchProblemText, FillsEveryPlaceOfEveryProblemInBothLanguages) {
    // A value in each field, so a text can take whichever it names.
    MatchFileError error{
        3, MatchProblem::TooLarge, "place", "x", Argument::Level, 2, 4, 9, 3, 2, 16384, {1, 2, 13},
        25};
    for (const char* language : {"en_GB", "ja_JP"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        // Both loops run up to an enumerator by name. One declared after NothingToUndo or
        // Argument::Y would be left out until the bound here is changed.
        for (int problem = 0; problem <= static_cast<int>(MatchProblem::NothingToUndo); ++problem) {
            for (int argument = 0; argument <= static_cast<int>(Argument::Y); ++argument) {
                error.problem = static_cast<MatchProblem>(problem);
                error.argument = static_cast<Argument>(argument);
                const std::string text = MatchProblemText(error);
                EXPECT_NE(text, "") << language << " problem " << problem;
                // Qt marks the places to fill as %1, %2 and so on; a percent sign left over is a
                // place that got no value.
                EXPECT_EQ(text.find('%'), std::string::npos)
                    << language << " problem " << problem << " argument " << argument << ": "
                    << text;
            }
        }
    }
    // There is no fixture here to put the locale back for the tests that follow.
    QLocale::setDefault(QLocale::system());
}

TEST_F(MatchFilesTest, ASaveThatFailsSaysWhyAndLeavesTheEarlierFileAsItWas) {
    const std::string path = folder.filePath("saved.kazuro").toStdString();
    StartMatch(0, 1);
    saveAnswer = path;
    commands.Execute(ID_FILE_SAVE);
    const std::string earlier = Text(path);
    // A move first, so that a save which went through would change the file.
    ASSERT_TRUE(DropChoice(1));
    {
        // The header line alone is longer than 8 bytes, so the write must fail. The limit stands
        // only in this block, and the checks below run without it.
        const FileSizeLimit full(8);
        commands.Execute(ID_FILE_SAVE);
    }
    EXPECT_EQ(Text(path), earlier);
    ASSERT_EQ(warnings.size(), 1u);
    // Only the start and the end are compared, because the reason between them is the system's own
    // wording.
    EXPECT_TRUE(warnings[0].starts_with("The match cannot be saved to \"" + path + "\":\n"))
        << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with(".\nThe file that was there is as it was.")) << warnings[0];
}

TEST_F(MatchFilesTest, ClosingDuringAMatchKeepsItAndTheNextStartContinuesIt) {
    StartMatch(2, 2);
    for (unsigned i = 0; i < 3; ++i) {
        ASSERT_TRUE(DropChoice(i));
        Draw();
    }
    // Leaves a move for Redo, which has to survive closing as well.
    commands.Execute(ID_GAME_UNDO);
    // The position together with the text of the match, compared as one string after Continue.
    const std::string kept = EnginePosition(view->Game()) + WriteMatchFile(view->Game(), false);
    // During a match there is nothing to continue; the command comes on only after a restart.
    EXPECT_FALSE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    Restart();
    EXPECT_TRUE(document->KeepsAMatch());
    EXPECT_EQ(document->KeptMatchPath(), stateFolder + "/match.kazuro");
    // The kept match is not put on the board by itself; it waits for the command.
    EXPECT_FALSE(view->Game().IsMatchRunning());
    ASSERT_TRUE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    commands.Execute(ID_GAME_CONTINUE);
    EXPECT_EQ(EnginePosition(view->Game()) + WriteMatchFile(view->Game(), false), kept)
        << "the same match, with what Redo would put back";
    EXPECT_TRUE(commands.State(ID_GAME_REDO).IsEnabled());
    // The continued match is running again, so the command is off as it was before closing.
    EXPECT_FALSE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MatchFilesTest, ANewMatchForgetsTheKeptOneAndClosingWithoutAMatchKeepsIt) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    Restart();
    ASSERT_TRUE(document->KeepsAMatch());
    // Closing a second time with no match on the board must not overwrite or delete what the first
    // closing kept.
    Restart();
    EXPECT_TRUE(document->KeepsAMatch()) << "no match was played in between";
    StartMatch(0, 1);
    // Starting a match is enough to forget the kept one, before any move is made.
    EXPECT_FALSE(document->KeepsAMatch());
    EXPECT_FALSE(std::filesystem::exists(stateFolder + "/match.kazuro"));
}

TEST_F(MatchFilesTest, FinishingTheMatchForgetsTheKeptOne) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    Restart();
    // The kept match is taken up again and played to its end, so it is a continued match whose end
    // must clear the file.
    commands.Execute(ID_GAME_CONTINUE);
    while (DropChoice(3)) {
        Draw();
    }
    Draw();
    EXPECT_FALSE(document->KeepsAMatch());
    // The finished match is still on the board when the window closes, and that must not keep it
    // again.
    Restart();
    EXPECT_FALSE(document->KeepsAMatch()) << "a finished match is not kept";
}

TEST_F(MatchFilesTest, AMatchThatCannotBeKeptSaysWhy) {
    // A plain file stands where a folder is needed, so the state folder below it cannot be made.
    std::ofstream(stateHome.filePath("plain").toStdString()) << "a file, not a folder";
    stateFolder = stateHome.filePath("plain/kazuro").toStdString();
    StartMatch(0, 1);
    // The match is written at closing, so this is where the failure shows.
    Close();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("The match cannot be kept for Continue in \"" +
                                        stateFolder + "/match.kazuro\":\n"))
        << warnings[0];
}

namespace {

// Something in a match file's place that is no regular file: made at path, with any descriptor
// it needs kept open in held.
struct NoMatchFile {
    const char* name;
    // Makes the thing at path. A descriptor put in held stays open until TearDown closes it; the
    // cases that need none leave it at -1.
    std::function<void(const std::string& path, int& held)> make;
};

const NoMatchFile kNoMatchFiles[] = {
    {"a FIFO", [](const std::string& path, int&) { mkfifo(path.c_str(), 0600); }},
    {"a FIFO that holds a match and whose writer stays",
     [](const std::string& path, int& held) {
         // A valid match, so a reader would have no fault to find in the text: it has to be
         // refused for what holds it.
         const std::string match = "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\n";
         mkfifo(path.c_str(), 0600);
         // Opened for reading and writing, the FIFO has both its ends at once, so on Linux neither
         // this call nor the write waits for a reader. While it stays open, a reader would never
         // come to the end of the file.
         held = open(path.c_str(), O_RDWR);
         ASSERT_EQ(write(held, match.data(), match.size()), static_cast<ssize_t>(match.size()));
     }},
    {"a link to a FIFO",
     [](const std::string& path, int&) {
         // The FIFO gets a name of its own beside the link, so the check has to look at what the
         // link leads to.
         mkfifo((path + ".fifo").c_str(), 0600);
         std::filesystem::create_symlink(path + ".fifo", path);
     }},
};

// Prints the case by its name; the function beside it has nothing to print.
void PrintTo(const NoMatchFile& c, std::ostream* out) {
    *out << c.name;
}

class MatchFileThatIsNoFile : public MatchFilesTest,
                              public ::testing::WithParamInterface<NoMatchFile> {
protected:
    // The descriptor is closed after the test, not before, because the second case depends on its
    // writer still being there.
    void TearDown() override {
        if (held >= 0)
            close(held);
        MatchFilesTest::TearDown();
    }
    // What the view says to the command, given in a child process so that a window that
    // waits for ever fails the test instead of holding it.
    std::string Refusal(int command) {
        // The command runs in the child, so warnings and board here stay untouched and the text it
        // returns is the only result. After ten seconds the child counts as hanging.
        return Describe(RunInChild(
            [this, command] {
                commands.Execute(command);
                // A command that says nothing gives a text of its own, and a match that did start
                // is added at the end; either makes the comparison fail with a clear message.
                return (warnings.empty() ? std::string("nothing said") : warnings.front()) +
                       (view->Game().IsMatchRunning() ? "; a match on the board" : "");
            },
            std::chrono::seconds(10)));
    }

    // -1 means that there is nothing to close.
    int held = -1;
};

} // namespace

// Opening would wait for a writer and then for the end of what it writes, with the window
// frozen all the while.
TEST_P(MatchFileThatIsNoFile, IsRefusedAtOnceByOpenAndByContinue) {
    const std::string path = folder.filePath("fifo.kazuro").toStdString();
    // Made anew for each case, before the view is asked to open it.
    GetParam().make(path, held);
    openAnswer = path;
    EXPECT_EQ(Refusal(ID_FILE_OPEN), "reported: The match in \"" + path +
                                         "\" cannot be opened:\nit is not a regular file.");

    // No match has been kept in this test, so the folder may not be there yet.
    std::filesystem::create_directories(stateFolder);
    // Renaming moves the FIFO or the link itself, so an open descriptor still belongs to it and a
    // link still leads to its target.
    std::filesystem::rename(path, document->KeptMatchPath());
    // No match is running, so closing writes none over the FIFO, and the new start finds it in the
    // kept match's place.
    Restart();
    // The command is offered although the thing cannot be read; the refusal comes only when it is
    // used.
    ASSERT_TRUE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    EXPECT_EQ(Refusal(ID_GAME_CONTINUE), "reported: The match in \"" + document->KeptMatchPath() +
                                             "\" cannot be opened:\nit is not a regular file.");
}

// Each way of standing in a file's place becomes a test of its own, so one that hangs does not
// hide the others.
INSTANTIATE_TEST_SUITE_P(Cases, MatchFileThatIsNoFile, ::testing::ValuesIn(kNoMatchFiles),
                         CaseName<NoMatchFile>);
