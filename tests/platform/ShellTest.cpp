// Opening files with the desktop's launcher: its outcome read from its exit, a missing file told
// apart; and the system's folders, the state folder by the base directory rules.
#include "Shell.h"
#include "StandInLauncher.h"
#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

// A folder holding a stand-in xdg-open, made the only place the launcher is looked for.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.path().toStdString() + "/help.html";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a launcher is asked to open it.
        std::ofstream(file) << "<html></html>";
    }

    // Opens the file and waits for the outcome while the event loop runs.
    std::optional<Shell::OpenResult> Open() {
        std::optional<Shell::OpenResult> result;
        Shell::Open(file, [&result](Shell::OpenResult r) { result = r; });
        // Waits at most 500 times 10 ms, about 5 s, and stops as soon as the callback has set the
        // result. If none comes the result stays empty, which equals no outcome, so the test
        // fails.
        for (int i = 0; i < 500 && !result; ++i)
            QTest::qWait(10);
        return result;
    }

    StandInLauncher launcher;
    QTemporaryDir folder;
    std::string file;
};

} // namespace

TEST_F(Launcher, ALauncherThatSucceedsHasOpenedTheFileAsAFileUrl) {
    launcher.Install(0);
    EXPECT_EQ(Open(), Shell::OpenResult::Opened);
    // Comparing the whole list also shows that the launcher was called just once.
    EXPECT_EQ(launcher.Opened(),
              QStringList{QUrl::fromLocalFile(QString::fromStdString(file)).toString()});
}

TEST_F(Launcher, ALauncherThatFindsNoBrowserOrFailsIsReportedAsNoProgram) {
    for (int code : {3, 4}) {
        // Installed again for each code, so the launcher of the second round exits with 4 and not
        // with 3.
        launcher.Install(code);
        EXPECT_EQ(Open(), Shell::OpenResult::NoProgram) << "exit code " << code;
    }
}

TEST_F(Launcher, NoLauncherAtAllIsReportedAsNoProgram) {
    // The test installs no launcher, so the search for one finds nothing.
    EXPECT_EQ(Open(), Shell::OpenResult::NoProgram);
}

TEST_F(Launcher, AMissingFileIsReportedAtOnceWithoutAskingTheLauncher) {
    launcher.Install(0);
    std::optional<Shell::OpenResult> result;
    Shell::Open("/nonexistent/help.html", [&result](Shell::OpenResult r) { result = r; });
    // No event loop has run since the call, so the callback must have come before Open returned.
    // An answer sent later would leave the result empty here.
    EXPECT_EQ(result, Shell::OpenResult::FileNotFound);
    EXPECT_TRUE(launcher.Opened().isEmpty());
}

TEST(System, ProgramFolderIsWhereTheExecutableLies) {
    EXPECT_EQ(System::ProgramFolder(), QCoreApplication::applicationDirPath().toStdString());
}

TEST(System, CurrentDirectoryFollowsTheProcess) {
    QTemporaryDir folder;
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow, and before the temporary folder is removed.
    const std::string before = System::CurrentDirectory();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Compared with what Qt reads back rather than with folder.path(), which may name the same
    // folder through a symbolic link.
    EXPECT_EQ(System::CurrentDirectory(), QDir::current().absolutePath().toStdString());
    QDir::setCurrent(QString::fromStdString(before));
}

namespace {

// Sets or unsets a variable of the environment for one scope.
class EnvironmentVariable {
public:
    // A null value unsets the variable. The old value is saved before the change; an empty m_saved
    // means that the variable was not set at all.
    EnvironmentVariable(const char* name, const char* value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvironmentVariable() {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, at the end of another scope.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// A null stateHome or home leaves that variable unset for the case; folder is the expected answer.
struct StateCase {
    const char* name;
    const char* stateHome;
    const char* home;
    const char* folder;
};

} // namespace

TEST(System, TheStateFolderIsUnderXdgStateHomeElseUnderHome) {
    // A relative path counts as none: with "st" the folder comes from HOME, and with a HOME of
    // "ann" there is no folder to give.
    const StateCase cases[] = {
        {"both set", "/var/st", "/home/ann", "/var/st/kazuro"},
        {"state home unset", nullptr, "/home/ann", "/home/ann/.local/state/kazuro"},
        {"state home empty", "", "/home/ann", "/home/ann/.local/state/kazuro"},
        {"state home relative", "st", "/home/ann", "/home/ann/.local/state/kazuro"},
        {"neither", nullptr, nullptr, ""},
        {"home relative", nullptr, "ann", ""},
    };
    for (const StateCase& c : cases) {
        // Both variables last for one pass of the loop and are restored before the next case sets
        // its own.
        const EnvironmentVariable state("XDG_STATE_HOME", c.stateHome);
        const EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(System::StateFolder(), c.folder) << c.name;
    }
}
