// Matches in files as the view keeps them: Save, Save As and Open, their failures, files that
// are no regular files, and the match kept for Continue when the window closes.
#include "CKazuroView.h"

#include "CaseName.h"
#include "ChildRun.h"
#include "CommandIds.h"
#include "FileSizeLimit.h"
#include "MatchFile.h"
#include "MatchSetup.h"
#include "ViewFixture.h"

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

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct MatchKind {
    const char* name;
    int level;
    int rounds;
};

void PrintTo(const MatchKind& kind, std::ostream* out) {
    *out << kind.name;
}

class SaveAndOpenTest : public MatchFilesTest, public ::testing::WithParamInterface<MatchKind> {};

} // namespace

TEST_P(SaveAndOpenTest, SavingThenOpeningGivesBackTheSameMatchInEveryRound) {
    const std::string path = folder.filePath("match.kazuro").toStdString();
    StartMatch(GetParam().level, GetParam().rounds);
    unsigned choice = 0;
    for (int round = 1; round <= GetParam().rounds; ++round) {
        for (int drop = 0; drop < 5; ++drop) {
            ASSERT_TRUE(DropChoice(choice++));
            Draw();
        }
        saveAnswer = path;
        commands.Execute(ID_FILE_SAVE_AS);
        const std::string saved = EnginePosition(view->Game());
        StartMatch(0, 1);
        openAnswer = path;
        commands.Execute(ID_FILE_OPEN);
        EXPECT_EQ(EnginePosition(view->Game()), saved) << "round " << round;
        EXPECT_EQ(view->Game().Round(), round);
        // The opened match plays on to the next round.
        while (DropChoice(choice++)) {
            Draw();
        }
        if (round < GetParam().rounds) {
            view->OnLButtonDown(0, 0);
        }
    }
    EXPECT_TRUE(view->Game().IsBoardFull() && view->Game().IsMatchOver());
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveAndOpenTest,
                         ::testing::Values(MatchKind{"TwoPersonsTwoRounds", 0, 2},
                                           MatchKind{"LevelThreeFourRounds", 3, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFilesTest, SaveWritesToTheFileTheMatchCameFromAndANewMatchHasNone) {
    const std::string first = folder.filePath("first.kazuro").toStdString();
    const std::string other = folder.filePath("other.kazuro").toStdString();
    saveAnswer = first;
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(first), WriteMatchFile(view->Game(), false)) << "the first save asks";
    ASSERT_TRUE(DropChoice(0));
    saveAnswer = other;
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(first), WriteMatchFile(view->Game(), false)) << "saved again without asking";
    EXPECT_FALSE(std::filesystem::exists(other));
    StartMatch(0, 1);
    openAnswer = first;
    commands.Execute(ID_FILE_OPEN);
    ASSERT_TRUE(DropChoice(0));
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(first), WriteMatchFile(view->Game(), false)) << "an opened match saves there";
    EXPECT_FALSE(std::filesystem::exists(other));
    StartMatch(0, 1);
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(other), WriteMatchFile(view->Game(), false)) << "a new match asks for a file";
}

TEST_F(MatchFilesTest, SavingAndOpeningNeedAMatchOrAFileAndACancelledBoxDoesNothing) {
    EXPECT_FALSE(commands.State(ID_FILE_SAVE).IsEnabled());
    EXPECT_FALSE(commands.State(ID_FILE_SAVE_AS).IsEnabled());
    EXPECT_TRUE(commands.State(ID_FILE_OPEN).IsEnabled());
    commands.Execute(ID_FILE_OPEN);
    EXPECT_FALSE(view->Game().IsMatchRunning()) << "the box was cancelled";
    StartMatch(0, 1);
    EXPECT_TRUE(commands.State(ID_FILE_SAVE).IsEnabled());
    commands.Execute(ID_FILE_SAVE);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MatchFilesTest, AFileThatCannotBeOpenedIsNamedWithWhyAndTheMatchOnTheBoardStays) {
    const std::string broken = folder.filePath("broken.kazuro").toStdString();
    const std::string large = folder.filePath("large.kazuro").toStdString();
    std::ofstream(broken, std::ios::binary)
        << "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\nplace 1 0 9\nundo\nundo\n";
    std::ofstream(large, std::ios::binary) << std::string(kMaxMatchFileBytes + 1, '#');
    StartMatch(3, 2);
    ASSERT_TRUE(DropChoice(2));
    Draw();
    const std::string mine = folder.filePath("mine.kazuro").toStdString();
    saveAnswer = mine;
    commands.Execute(ID_FILE_SAVE);
    const std::string before = EnginePosition(view->Game());
    struct Case {
        std::string path;
        std::string why;
    };
    const Case cases[] = {
        {broken, "line 5: undo: nothing can be undone"},
        {large, "the file is larger than a match file can be (16 KB)"},
        {folder.filePath("missing.kazuro").toStdString(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        warnings.clear();
        openAnswer = c.path;
        commands.Execute(ID_FILE_OPEN);
        EXPECT_EQ(warnings,
                  std::vector<std::string>{"The match in \"" + c.path + "\" cannot be opened:\n" +
                                           c.why + ".\nThe match on the board is as it was."});
        EXPECT_EQ(EnginePosition(view->Game()), before) << c.path;
    }
    saveAnswer.clear();
    ASSERT_TRUE(DropChoice(4));
    Draw();
    commands.Execute(ID_FILE_SAVE);
    EXPECT_EQ(Text(mine), WriteMatchFile(view->Game(), false))
        << "the match still belongs to its own file";
}

TEST_F(MatchFilesTest, ASaveThatFailsSaysWhyAndLeavesTheEarlierFileAsItWas) {
    const std::string path = folder.filePath("saved.kazuro").toStdString();
    StartMatch(0, 1);
    saveAnswer = path;
    commands.Execute(ID_FILE_SAVE);
    const std::string earlier = Text(path);
    ASSERT_TRUE(DropChoice(1));
    {
        const FileSizeLimit full(8);
        commands.Execute(ID_FILE_SAVE);
    }
    EXPECT_EQ(Text(path), earlier);
    ASSERT_EQ(warnings.size(), 1u);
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
    commands.Execute(ID_GAME_UNDO);
    const std::string kept = EnginePosition(view->Game()) + WriteMatchFile(view->Game(), false);
    EXPECT_FALSE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    Restart();
    EXPECT_TRUE(document->KeepsAMatch());
    EXPECT_EQ(document->KeptMatchPath(), stateFolder + "/match.kazuro");
    EXPECT_FALSE(view->Game().IsMatchRunning());
    ASSERT_TRUE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    commands.Execute(ID_GAME_CONTINUE);
    EXPECT_EQ(EnginePosition(view->Game()) + WriteMatchFile(view->Game(), false), kept)
        << "the same match, with what Redo would put back";
    EXPECT_TRUE(commands.State(ID_GAME_REDO).IsEnabled());
    EXPECT_FALSE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MatchFilesTest, ANewMatchForgetsTheKeptOneAndClosingWithoutAMatchKeepsIt) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    Restart();
    ASSERT_TRUE(document->KeepsAMatch());
    Restart();
    EXPECT_TRUE(document->KeepsAMatch()) << "no match was played in between";
    StartMatch(0, 1);
    EXPECT_FALSE(document->KeepsAMatch());
    EXPECT_FALSE(std::filesystem::exists(stateFolder + "/match.kazuro"));
}

TEST_F(MatchFilesTest, FinishingTheMatchForgetsTheKeptOne) {
    StartMatch(0, 1);
    ASSERT_TRUE(DropChoice(0));
    Restart();
    commands.Execute(ID_GAME_CONTINUE);
    while (DropChoice(3)) {
        Draw();
    }
    Draw();
    EXPECT_FALSE(document->KeepsAMatch());
    Restart();
    EXPECT_FALSE(document->KeepsAMatch()) << "a finished match is not kept";
}

TEST_F(MatchFilesTest, AMatchThatCannotBeKeptSaysWhy) {
    std::ofstream(stateHome.filePath("plain").toStdString()) << "a file, not a folder";
    stateFolder = stateHome.filePath("plain/kazuro").toStdString();
    StartMatch(0, 1);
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
    std::function<void(const std::string& path, int& held)> make;
};

const NoMatchFile kNoMatchFiles[] = {
    {"a FIFO", [](const std::string& path, int&) { mkfifo(path.c_str(), 0600); }},
    {"a FIFO that holds a match and whose writer stays",
     [](const std::string& path, int& held) {
         const std::string match = "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\n";
         mkfifo(path.c_str(), 0600);
         held = open(path.c_str(), O_RDWR);
         ASSERT_EQ(write(held, match.data(), match.size()), static_cast<ssize_t>(match.size()));
     }},
    {"a link to a FIFO",
     [](const std::string& path, int&) {
         mkfifo((path + ".fifo").c_str(), 0600);
         std::filesystem::create_symlink(path + ".fifo", path);
     }},
};

void PrintTo(const NoMatchFile& c, std::ostream* out) {
    *out << c.name;
}

class MatchFileThatIsNoFile : public MatchFilesTest,
                              public ::testing::WithParamInterface<NoMatchFile> {
protected:
    void TearDown() override {
        if (held >= 0)
            close(held);
        MatchFilesTest::TearDown();
    }
    // What the view says to the command, given in a child process so that a window that
    // waits for ever fails the test instead of holding it.
    std::string Refusal(int command) {
        return Describe(RunInChild(
            [this, command] {
                commands.Execute(command);
                return (warnings.empty() ? std::string("nothing said") : warnings.front()) +
                       (view->Game().IsMatchRunning() ? "; a match on the board" : "");
            },
            std::chrono::seconds(10)));
    }

    int held = -1;
};

} // namespace

// Opening would wait for a writer and then for the end of what it writes, with the window
// frozen all the while.
TEST_P(MatchFileThatIsNoFile, IsRefusedAtOnceByOpenAndByContinue) {
    const std::string path = folder.filePath("fifo.kazuro").toStdString();
    GetParam().make(path, held);
    openAnswer = path;
    EXPECT_EQ(Refusal(ID_FILE_OPEN), "reported: The match in \"" + path +
                                         "\" cannot be opened:\nit is not a regular file.\nThe "
                                         "match on the board is as it was.");

    std::filesystem::create_directories(stateFolder);
    std::filesystem::rename(path, document->KeptMatchPath());
    Restart();
    ASSERT_TRUE(commands.State(ID_GAME_CONTINUE).IsEnabled());
    EXPECT_EQ(Refusal(ID_GAME_CONTINUE), "reported: The match in \"" + document->KeptMatchPath() +
                                             "\" cannot be opened:\nit is not a regular "
                                             "file.\nThe match on the board is as it was.");
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchFileThatIsNoFile, ::testing::ValuesIn(kNoMatchFiles),
                         CaseName<NoMatchFile>);
