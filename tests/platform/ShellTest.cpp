// Opening files with the desktop's program: a missing file is told apart from a missing launcher.
#include "Shell.h"
#include "System.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

TEST(Shell, MissingFileIsReportedAsNotFound) {
    EXPECT_EQ(Shell::Open("/nonexistent/help.html"), Shell::OpenResult::FileNotFound);
}

TEST(Shell, FileThatNoLauncherCanOpenIsReportedAsNoProgram) {
    // The off-screen platform has no launcher at all.
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/help.html";
    std::ofstream(path) << "<html></html>";
    EXPECT_EQ(Shell::Open(path), Shell::OpenResult::NoProgram);
}

TEST(System, ProgramFolderIsWhereTheExecutableLies) {
    EXPECT_EQ(System::ProgramFolder(), QCoreApplication::applicationDirPath().toStdString());
}

TEST(System, CurrentDirectoryFollowsTheProcess) {
    QTemporaryDir folder;
    const std::string before = System::CurrentDirectory();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_EQ(System::CurrentDirectory(), QDir::current().absolutePath().toStdString());
    QDir::setCurrent(QString::fromStdString(before));
}
