// Files read with a bound and replaced in one step: a failed write never harms the file there.
#include "FileStore.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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
