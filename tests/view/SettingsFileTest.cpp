// The settings file: the tolerant reader, the writer's exact bytes, and a file that cannot be
// written.
#include "CSettingsFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

Settings Parsed(const std::string& text) {
    std::istringstream in(text);
    return CSettingsFile::Parse(in);
}

Settings With(std::function<void(Settings&)> change) {
    Settings s;
    change(s);
    return s;
}

struct ReadCase {
    const char* name;
    std::string text;
    Settings expected;
};

std::string Huge() {
    return "anime=5\nlevel=" + std::string(5000, '9') + "\nround=2\n";
}

const ReadCase kReadCases[] = {
    {"empty file gives the defaults", "", Settings{}},
    {"the written form reads back",
     "anime=15\r\nsound=0\r\nlevel=3\r\nround=2\r\nundo=0\r\nnavi=0\r\n",
     Settings{15, 0, 3, 2, 0, 0}},
    {"anime 5", "anime=5\n", With([](Settings& s) { s.anime = 5; })},
    {"anime 7 is forced to 10", "anime=7\n", Settings{}},
    {"blank after the equals sign is skipped", "anime= 15\n",
     With([](Settings& s) { s.anime = 15; })},
    {"blank before the equals sign sets nothing", "anime =15\n", Settings{}},
    {"capital key sets nothing", "ANIME=5\nSound=0\n", Settings{}},
    {"text in front of the key is ignored", "xlevel=3\n", With([](Settings& s) { s.level = 3; })},
    {"one line sets several keys", "anime=5 sound=0\n", With([](Settings& s) {
         s.anime = 5;
         s.sound = 0;
     })},
    {"a later line wins", "level=2\nlevel=3\n", With([](Settings& s) { s.level = 3; })},
    {"level 10 is forced to 1", "level=10\n", Settings{}},
    {"level -1 is forced to 1", "level=-1\n", Settings{}},
    {"level 0 means two persons", "level=0\n", With([](Settings& s) { s.level = 0; })},
    {"round 0 is forced to 4", "round=0\n", Settings{}},
    {"round 3", "round=3\n", With([](Settings& s) { s.rounds = 3; })},
    {"sound 2 is off", "sound=2\n", With([](Settings& s) { s.sound = 0; })},
    {"sound -1 is off", "sound=-1\n", With([](Settings& s) { s.sound = 0; })},
    {"undo 2 is on", "undo=2\n", Settings{}},
    {"navi 0 is off", "navi=0\n", With([](Settings& s) { s.navi = 0; })},
    {"values without digits read as 0", "anime=x\nsound=\nlevel=a\nround=\nundo=-\nnavi=+\n",
     Settings{10, 0, 0, 4, 0, 0}},
    {"a sign and digits end at the first other character", "level=+2x\nround=3.9\n",
     With([](Settings& s) {
         s.level = 2;
         s.rounds = 3;
     })},
    {"last line without a line break", "navi=0", With([](Settings& s) { s.navi = 0; })},
    {"carriage returns alone do not split lines", "level=2\rround=3\r", With([](Settings& s) {
         s.level = 2;
         s.rounds = 3;
     })},
    {"a number too large for an integer is out of range", Huge(), With([](Settings& s) {
         s.anime = 5;
         s.rounds = 2;
     })},
    {"a negative number too large is out of range", "undo=-99999999999999999999\n", Settings{}},
    {"the largest integer is in no range", "sound=2147483647\nnavi=2147483648\n",
     With([](Settings& s) { s.sound = 0; })},
    {"long lines are searched to their end", std::string(100000, 'x') + "round=1\n",
     With([](Settings& s) { s.rounds = 1; })},
    {"binary bytes around a key", std::string("\x00\xff\x01level=4\x80\n", 12),
     With([](Settings& s) { s.level = 4; })},
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsReader : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(SettingsReader, ReadsEachKeyAnywhereAndForcesItIntoRange) {
    EXPECT_EQ(Parsed(GetParam().text), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsReader, ::testing::ValuesIn(kReadCases));

TEST(SettingsWriter, WritesTheSixLinesInOrderWithCarriageReturnAndLineFeed) {
    EXPECT_EQ(CSettingsFile::Format(Settings{15, 1, 0, 2, 0, 1}),
              "anime=15\r\nsound=1\r\nlevel=0\r\nround=2\r\nundo=0\r\nnavi=1\r\n");
}

TEST(SettingsWriter, WritesNumbersAsTheyAreButSwitchesAsOneOrZero) {
    EXPECT_EQ(CSettingsFile::Format(Settings{7, 5, -3, 9, -1, 2}),
              "anime=7\r\nsound=1\r\nlevel=-3\r\nround=9\r\nundo=1\r\nnavi=1\r\n");
}

TEST(SettingsFile, MissingFileGivesTheDefaultsAndWritingCreatesIt) {
    QTemporaryDir folder;
    const CSettingsFile file(folder.path().toStdString());
    EXPECT_EQ(file.Read(), Settings{});
    ASSERT_TRUE(file.Write(Settings{5, 0, 2, 3, 1, 0}));
    std::ifstream in(file.Path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "anime=5\r\nsound=0\r\nlevel=2\r\nround=3\r\nundo=1\r\nnavi=0\r\n");
    EXPECT_EQ(file.Read(), (Settings{5, 0, 2, 3, 1, 0}));
}

TEST(SettingsFile, LiesInTheGivenFolderWhateverItsLength) {
    QTemporaryDir folder;
    std::string deep = folder.path().toStdString();
    for (int i = 0; i < 30; ++i)
        deep += "/a-rather-long-folder-name";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
    const CSettingsFile file(deep);
    EXPECT_EQ(file.Path(), deep + "/kazuro.ini");
    EXPECT_GT(file.Path().size(), 256u);
    ASSERT_TRUE(file.Write(Settings{15, 1, 1, 4, 1, 1}));
    EXPECT_EQ(file.Read().anime, 15);
}

TEST(SettingsFile, FileThatCannotBeOpenedForWritingFailsAndLeavesNoFile) {
    QTemporaryDir folder;
    const CSettingsFile file(folder.path().toStdString() + "/missing-folder");
    EXPECT_FALSE(file.Write(Settings{}));
    EXPECT_EQ(file.Read(), Settings{});
}
