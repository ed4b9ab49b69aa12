// The desktop preferences file: numbers by name read back as written, other entries kept, and
// nothing but a regular file of a likely size ever read or replaced.
#include "Preferences.h"

#include "FileText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name = "kazuro-desktop.conf") const {
        return (fs::path(folder.path().toStdString()) / name).string();
    }
    QTemporaryDir folder;
};

TEST_F(PreferencesTest, AMissingFileHoldsNothing) {
    EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), std::nullopt);
    EXPECT_FALSE(fs::exists(Path())) << "reading makes no file";
}

TEST_F(PreferencesTest, ANumberWrittenIsReadBackAndTheOtherEntriesStay) {
    std::ofstream(Path()) << "[window]\nplace=left\n";
    const Preferences preferences(Path());
    EXPECT_TRUE(preferences.WriteInt("view/zoom", 3));
    EXPECT_EQ(preferences.ReadInt("view/zoom"), 3);
    EXPECT_TRUE(preferences.WriteInt("view/zoom", 2));
    EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), 2);
    const std::string text = FileText(Path());
    EXPECT_NE(text.find("place=left"), std::string::npos) << text;
    EXPECT_NE(text.find("[view]\nzoom=2"), std::string::npos) << text;
}

// A folder's name is the system's bytes: UTF-8 or not, with blanks, equals signs or a line feed.
TEST_F(PreferencesTest, ATextOfAnyBytesIsReadBackAsWritten) {
    const Preferences preferences(Path());
    EXPECT_EQ(preferences.ReadText("files/folder"), std::nullopt);
    ASSERT_TRUE(preferences.WriteInt("view/zoom", 2));
    for (const std::string& text :
         {std::string("/home/p/matches"), std::string("/tmp/\xff\xfe m\xe9"),
          std::string("/a b=c;d\n[view]\nzoom=3"), std::string()}) {
        ASSERT_TRUE(preferences.WriteText("files/folder", text));
        EXPECT_EQ(Preferences(Path()).ReadText("files/folder"), text);
        EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), 2) << "the other entries stay";
    }
}

TEST_F(PreferencesTest, WritingMakesTheFilesFolder) {
    const std::string path = Path("new/folder/kazuro-desktop.conf");
    EXPECT_TRUE(Preferences(path).WriteInt("view/zoom", 2));
    EXPECT_EQ(Preferences(path).ReadInt("view/zoom"), 2);
}

TEST_F(PreferencesTest, AValueThatIsNoWholeNumberIsNothing) {
    for (const char* value : {"two", "2.5", "", "99999999999"}) {
        std::ofstream(Path()) << "[view]\nzoom=" << value << "\n";
        EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), std::nullopt) << value;
    }
}

TEST_F(PreferencesTest, AFileOfAnUnlikelySizeIsNeitherReadNorReplaced) {
    {
        std::ofstream big(Path());
        big << "[view]\nzoom=2\n" << std::string(Preferences::kMaxFileSize, '#') << "\n";
    }
    const auto size = fs::file_size(Path());
    EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), std::nullopt);
    EXPECT_FALSE(Preferences(Path()).WriteInt("view/zoom", 3));
    EXPECT_EQ(fs::file_size(Path()), size);
}

// A FIFO would hold the program until something wrote into it.
TEST_F(PreferencesTest, AFifoInItsPlaceIsNeitherReadNorReplacedAndNothingWaits) {
    ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
    EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), std::nullopt);
    EXPECT_FALSE(Preferences(Path()).WriteInt("view/zoom", 2));
    EXPECT_TRUE(fs::is_fifo(Path()));
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeFailsTheWrite) {
    std::ofstream(Path("plain-file")) << "not a folder";
    EXPECT_FALSE(Preferences(Path("plain-file/kazuro-desktop.conf")).WriteInt("view/zoom", 2));
}

TEST_F(PreferencesTest, ALinkedFileStaysLinkedAndItsTargetIsWritten) {
    std::ofstream(Path("target.conf")) << "[view]\nzoom=1\n";
    fs::create_symlink(Path("target.conf"), Path());
    EXPECT_TRUE(Preferences(Path()).WriteInt("view/zoom", 3));
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(Preferences(Path("target.conf")).ReadInt("view/zoom"), 3);
}

// An unpacked archive may hold a kazuro-desktop.conf that links to any file of the person's:
// it is read as it is, and never rewritten as a settings file.
TEST_F(PreferencesTest, ALinkToAFileOutsideItsFolderIsReadButNeverWritten) {
    QTemporaryDir other;
    const std::string notes = (fs::path(other.path().toStdString()) / "notes.txt").string();
    std::ofstream(notes) << "[view]\nzoom=2\nnote=my own\n";
    fs::create_symlink(notes, Path());
    EXPECT_EQ(Preferences(Path()).ReadInt("view/zoom"), 2);
    EXPECT_FALSE(Preferences(Path()).WriteInt("view/zoom", 3));
    EXPECT_EQ(FileText(notes), "[view]\nzoom=2\nnote=my own\n");
    EXPECT_TRUE(fs::is_symlink(Path()));
}

} // namespace
