// Files read with a bound and replaced in one step: a failed write never harms the file there,
// and nothing but a regular file is ever read or replaced.
#include "FileStore.h"
#include "CaseName.h"
#include "FileSizeLimit.h"
#include "FileText.h"
#include "ReadInChild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        std::ofstream(path, std::ios::binary) << "the earlier file";
    }

    // Nothing but the file itself is left in the folder.
    std::size_t FilesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size();
    }

    QTemporaryDir folder;
    std::string path = folder.filePath("match.kazuro").toStdString();
    std::string error;
};

} // namespace

TEST_F(FileStoreTest, ReplacesTheFileWhole) {
    ASSERT_TRUE(FileStore::Replace(path, "new bytes\n", error)) << error;
    EXPECT_EQ(Text(path), "new bytes\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileStoreTest, AWriteThatTheDiskCannotTakeLeavesTheEarlierFileAsItWas) {
    {
        const FileSizeLimit full(4);
        EXPECT_FALSE(FileStore::Replace(path, std::string(4096, 'x'), error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Text(path), "the earlier file");
    EXPECT_EQ(FilesInFolder(), 1u) << "the new file is not left behind";
}

TEST_F(FileStoreTest, AFolderWithoutWriteAccessLeavesTheEarlierFileAsItWas) {
    if (geteuid() == 0)
        GTEST_SKIP() << "write access is never refused to root";
    namespace fs = std::filesystem;
    fs::permissions(folder.path().toStdString(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(FileStore::Replace(path, "new bytes\n", error));
    fs::permissions(folder.path().toStdString(), fs::perms::owner_all);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Text(path), "the earlier file");
}

TEST_F(FileStoreTest, ReadsAtMostOneByteMoreThanTheBound) {
    const auto whole = FileStore::Read(path, 100, error);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, "the earlier file");
    const auto cut = FileStore::Read(path, 5, error);
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, "the ea");
}

TEST_F(FileStoreTest, AFileThatCannotBeReadGivesTheSystemsReason) {
    EXPECT_FALSE(FileStore::Read(folder.filePath("missing").toStdString(), 100, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(FileStore::Read(folder.path().toStdString(), 100, error)) << "a folder";
    EXPECT_FALSE(error.empty());
}

TEST_F(FileStoreTest, RemovesAFileAndMakesFolders) {
    EXPECT_TRUE(FileStore::Exists(path));
    EXPECT_TRUE(FileStore::Remove(path));
    EXPECT_FALSE(FileStore::Exists(path));
    EXPECT_TRUE(FileStore::Remove(path)) << "a file that is gone already";
    const std::string deep = folder.filePath("a/b/c").toStdString();
    EXPECT_TRUE(FileStore::MakeFolder(deep, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    const std::string plain = folder.filePath("plain").toStdString();
    std::ofstream(plain) << "a file";
    EXPECT_FALSE(FileStore::MakeFolder(plain + "/under-a-file", error));
    EXPECT_FALSE(error.empty());
}

namespace {

namespace fs = std::filesystem;

// What stands at a path, as a test's message says it: a link with its target, a FIFO, a device,
// a folder, or a file with its bytes.
std::string WhatIsAt(const std::string& path) {
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
    case fs::file_type::fifo:
        return "FIFO";
    case fs::file_type::character:
        return "device";
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::regular:
        return "file: " + FileText(path);
    default:
        return "nothing";
    }
}

struct NoRegularFile {
    const char* name;
    // Makes the thing at path, keeping any descriptor it needs open in held; false when this
    // system cannot make it.
    std::function<bool(const std::string& path, int& held)> make;
};

const NoRegularFile kNoRegularFiles[] = {
    {"a FIFO", [](const std::string& path, int&) { return mkfifo(path.c_str(), 0600) == 0; }},
    {"a FIFO that holds a match and whose writer stays",
     [](const std::string& path, int& held) {
         constexpr std::string_view kMatch = "# kazuro match 1\n";
         held = mkfifo(path.c_str(), 0600) == 0 ? open(path.c_str(), O_RDWR) : -1;
         return held >= 0 &&
                write(held, kMatch.data(), kMatch.size()) == static_cast<ssize_t>(kMatch.size());
     }},
    {"a link to a FIFO",
     [](const std::string& path, int&) {
         return mkfifo((path + ".fifo").c_str(), 0600) == 0 &&
                symlink((fs::path(path).filename().string() + ".fifo").c_str(), path.c_str()) == 0;
     }},
    // A null device of the test's own, which only root may make.
    {"a device", [](const std::string& path,
                    int&) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    {"a folder", [](const std::string& path, int&) { return fs::create_directory(path); }},
};

void PrintTo(const NoRegularFile& c, std::ostream* out) {
    *out << c.name;
}

class FileStoreNoRegularFile : public ::testing::TestWithParam<NoRegularFile> {
protected:
    void TearDown() override {
        if (held >= 0)
            close(held);
    }

    QTemporaryDir folder;
    std::string path = folder.filePath("match.kazuro").toStdString();
    int held = -1;
};

} // namespace

// A FIFO would hold the reader until something wrote into it, and a device may never end.
TEST_P(FileStoreNoRegularFile, IsRefusedAtOnceForReadingAndNeverReplaced) {
    if (!GetParam().make(path, held))
        GTEST_SKIP() << "only root makes devices";
    const std::string before = WhatIsAt(path);
    const std::string read = ReadInChild(path);
    EXPECT_EQ(read, "reported: refused: it is not a regular file");
    std::string error;
    EXPECT_FALSE(FileStore::Replace(path, "new bytes\n", error));
    EXPECT_EQ(error, "it is not a regular file");
    EXPECT_EQ(WhatIsAt(path), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreNoRegularFile, ::testing::ValuesIn(kNoRegularFiles),
                         CaseName<NoRegularFile>);

// A file's name is the system's bytes, which need not be UTF-8.
TEST_F(FileStoreTest, ReadsReplacesAndRemovesAFileWhoseNameIsNoUtf8) {
    const std::string odd = folder.path().toStdString() + "/\xff\xfe m\xe9tch.kazuro";
    std::ofstream(odd, std::ios::binary) << "the earlier match";
    const auto read = FileStore::Read(odd, 100, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, "the earlier match");
    ASSERT_TRUE(FileStore::Replace(odd, "new bytes\n", error)) << error;
    EXPECT_EQ(FileText(odd), "new bytes\n");
    const auto names = fs::directory_iterator(folder.path().toStdString());
    EXPECT_EQ(std::distance(fs::begin(names), fs::end(names)), 2)
        << "the fixture's file and the one of the odd name, and no new copy beside them";
    EXPECT_TRUE(FileStore::Exists(odd));
    EXPECT_TRUE(FileStore::Remove(odd));
    EXPECT_FALSE(fs::exists(odd));
    EXPECT_FALSE(FileStore::Exists(odd));
}

// Save As onto a link replaces the file the link leads to, wherever that is; the link stays.
TEST_F(FileStoreTest, ReplacingALinkReplacesItsTargetAndKeepsTheLink) {
    QTemporaryDir elsewhere;
    const std::string target = elsewhere.filePath("real.kazuro").toStdString();
    std::ofstream(target) << "the target";
    const std::string link = folder.filePath("link.kazuro").toStdString();
    fs::create_symlink(target, link);
    ASSERT_TRUE(FileStore::Replace(link, "new bytes\n", error)) << error;
    EXPECT_EQ(WhatIsAt(link), "link to " + target);
    EXPECT_EQ(FileText(target), "new bytes\n");
}
