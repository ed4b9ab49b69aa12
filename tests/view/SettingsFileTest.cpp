// The settings file: the tolerant reader, the writer's exact bytes, files that are no settings
// file, places it must never write, and writes that fail or are killed part way.
#include "CSettingsFile.h"
#include "CaseName.h"
#include "ChildRun.h"
#include "FileText.h"
#include "PrivateFileSystem.h"
#include "RegularFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Parses from a string, so the cases of the reader need no file.
Settings Parsed(const std::string& text) {
    std::istringstream in(text);
    return CSettingsFile::Parse(in);
}

// Starts from the defaults and changes only what a case is about, so every field not named is also
// checked to have kept its default.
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

// The number is far beyond any integer type and stands between two valid lines, which shows that
// the overflow spoils neither the key before it nor the one after it.
std::string Huge() {
    return "anime=5\nlevel=" + std::string(5000, '9') + "\nround=2\n";
}

// A value out of range gives the key's default: anime 10, level 1, rounds 4. A value without
// digits counts as 0 and then meets the same ranges: anime=x becomes 10 and round= becomes 4,
// while level=a stays 0, which is the valid value for two persons. Switches are on for undo=2 but
// off for sound=2. The text with binary bytes is given its length, 12, because it begins with a
// zero byte at which a plain C string would end.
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
         // Both keys stand on one line, so finding the first must not end the search in that line.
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
         // "+2x" reads as 2 and "3.9" as 3: a number ends at the first character that is no digit,
         // and the rest is dropped.
         s.level = 2;
         s.rounds = 3;
     })},
    {"last line without a line break", "navi=0", With([](Settings& s) { s.navi = 0; })},
    {"carriage returns alone do not split lines", "level=2\rround=3\r", With([](Settings& s) {
         // Without a line feed the text is a single line, yet both keys are found in it, because a
         // key may stand anywhere in a line.
         s.level = 2;
         s.rounds = 3;
     })},
    {"a number too large for an integer is out of range", Huge(), With([](Settings& s) {
         // The 5000 nines leave level at its default, while the lines around them are read as
         // usual.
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

// GoogleTest finds this through the argument's namespace and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// Holds no state of its own; a type is needed only so that the cases can be tied to the test.
class SettingsReader : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(SettingsReader, ReadsEachKeyAnywhereAndForcesItIntoRange) {
    EXPECT_EQ(Parsed(GetParam().text), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsReader, ::testing::ValuesIn(kReadCases),
                         CaseName<ReadCase>);

TEST(SettingsWriter, WritesTheSixLinesInOrderWithCarriageReturnAndLineFeed) {
    EXPECT_EQ(CSettingsFile::Format(Settings{15, 1, 0, 2, 0, 1}),
              "anime=15\r\nsound=1\r\nlevel=0\r\nround=2\r\nundo=0\r\nnavi=1\r\n");
}

// Format checks no ranges: 7, -3 and 9 are written although the reader would force them to other
// values. Only the three switches are normalised, so 5, -1 and 2 are all written as 1.
TEST(SettingsWriter, WritesNumbersAsTheyAreButSwitchesAsOneOrZero) {
    EXPECT_EQ(CSettingsFile::Format(Settings{7, 5, -3, 9, -1, 2}),
              "anime=7\r\nsound=1\r\nlevel=-3\r\nround=9\r\nundo=1\r\nnavi=1\r\n");
}

namespace {

// The folder's entries in name order: a folder as "name/", the settings file with its text.
std::string Listing(const std::string& folder) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory())
            entries.push_back(name + "/");
        else if (name == CSettingsFile::kFileName)
            entries.push_back(name + "=" + FileText(entry.path().string()));
        else
            entries.push_back(name);
    }
    // A directory is walked in no fixed order, so the names are sorted to make the listing
    // comparable.
    std::sort(entries.begin(), entries.end());
    std::string listing;
    for (const std::string& entry : entries)
        listing += (listing.empty() ? "" : " ") + entry;
    return listing;
}

// The two differ in every field, so a file left half old and half new would equal neither text.
const Settings kOld{5, 0, 2, 3, 0, 0};
const Settings kNew{15, 1, 4, 1, 1, 1};

} // namespace

TEST(SettingsFile, MissingFileGivesTheDefaultsAndWritingCreatesIt) {
    QTemporaryDir folder;
    const CSettingsFile file(folder.path().toStdString());
    // Reading comes before the first write and must neither fail nor need the file to be there.
    EXPECT_EQ(file.Read(), Settings{});
    std::error_code error;
    ASSERT_TRUE(file.Write(Settings{5, 0, 2, 3, 1, 0}, error)) << error.message();
    EXPECT_EQ(FileText(file.Path()),
              "anime=5\r\nsound=0\r\nlevel=2\r\nround=3\r\nundo=1\r\nnavi=0\r\n");
    EXPECT_EQ(file.Read(), (Settings{5, 0, 2, 3, 1, 0}));
}

TEST(SettingsFile, LiesInTheGivenFolderWhateverItsLength) {
    QTemporaryDir folder;
    std::string deep = folder.path().toStdString();
    // Thirty parts of 26 characters make 780, well beyond 256, while each single name stays short
    // enough for the file system.
    for (int i = 0; i < 30; ++i)
        deep += "/a-rather-long-folder-name";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
    const CSettingsFile file(deep);
    EXPECT_EQ(file.Path(), deep + "/kazuro.ini");
    EXPECT_GT(file.Path().size(), 256u);
    std::error_code error;
    ASSERT_TRUE(file.Write(Settings{15, 1, 1, 4, 1, 1}, error)) << error.message();
    EXPECT_EQ(file.Read().anime, 15);
}

TEST(SettingsFile, WritingMakesItsFolderAndReplacesTheOldFileWithNothingBeside) {
    QTemporaryDir root;
    // Neither config nor kazuro exists yet, so the first write has to make two levels of folders.
    const std::string folder = root.path().toStdString() + "/config/kazuro";
    const CSettingsFile file(folder);
    std::error_code error;
    ASSERT_TRUE(file.Write(kOld, error)) << error.message();
    ASSERT_TRUE(file.Write(kNew, error)) << error.message();
    // The listing covers the whole folder, so a working copy left by either write would show up
    // beside the file.
    EXPECT_EQ(Listing(folder), "kazuro.ini=" + CSettingsFile::Format(kNew));
}

TEST(SettingsFile, KeepsTheOldFilesPermissionsAndWritesThroughALinkWithinItsFolder) {
    QTemporaryDir root;
    const std::string folder = root.path().toStdString();
    const CSettingsFile kept(folder + "/kept");
    std::error_code error;
    ASSERT_TRUE(kept.Write(kOld, error)) << error.message();
    // Reading and writing for the owner alone is narrower than what a new file usually gets, so a
    // replacement that did not take over the old permissions would be noticed.
    fs::permissions(kept.Path(), fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative and is looked up from the link's own folder; it lies below that
    // folder, which is why the write is allowed.
    fs::create_symlink("kept/kazuro.ini", folder + "/kazuro.ini");
    ASSERT_TRUE(CSettingsFile(folder).Write(kNew, error)) << error.message();
    // Renaming a new file onto the link's path would have replaced the link itself; it has to
    // stay, with its target rewritten.
    EXPECT_TRUE(fs::is_symlink(folder + "/kazuro.ini"));
    EXPECT_EQ(Listing(folder + "/kept"), "kazuro.ini=" + CSettingsFile::Format(kNew));
    EXPECT_EQ(fs::status(kept.Path()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SettingsFile, AFolderThatCannotBeMadeFailsTheWriteAndMakesNothing) {
    QTemporaryDir root;
    const std::string folder = root.path().toStdString();
    // A plain file stands where the write needs a folder, so making config/kazuro fails with "not
    // a directory".
    std::ofstream(folder + "/config") << "a file, not a folder";
    std::error_code error;
    EXPECT_FALSE(CSettingsFile(folder + "/config/kazuro").Write(kNew, error));
    EXPECT_EQ(error, std::errc::not_a_directory) << error.message();
    // "config" without a slash shows that it is still a file, and nothing else has appeared.
    EXPECT_EQ(Listing(folder), "config");
}

TEST(SettingsFile, AFolderInTheFilesPlaceFailsTheWriteAndStaysWithNothingBeside) {
    QTemporaryDir root;
    const std::string folder = root.path().toStdString();
    fs::create_directory(folder + "/kazuro.ini");
    std::error_code error;
    EXPECT_FALSE(CSettingsFile(folder).Write(kNew, error));
    EXPECT_EQ(error, RegularFile::Refusal::NotRegular) << error.message();
    // The trailing slash shows that the folder is still there and was not replaced by a file.
    EXPECT_EQ(Listing(folder), "kazuro.ini/");
}

namespace {

// What the read of a file gives, read in a child process so that a read that hangs or gathers
// memory without end fails the test instead of taking it along.
ChildRun ReadInChild(const CSettingsFile& file) {
    // The child's memory is lost with it, so the settings come back as text, which the tests
    // compare with the formatted expectation.
    return RunInChild([&file] { return CSettingsFile::Format(file.Read()); });
}

// make puts something unusual in the settings file's place, and expected is what reading it must
// give: the defaults for whatever is not accepted as a settings file.
struct OddFile {
    const char* name;
    // Makes the file at path; false when this system cannot.
    std::function<bool(const std::string& path)> make;
    Settings expected;
};

// The file begins with a valid key and is filled up with blanks, so only its size decides whether
// anime reads as 5 or as the default. The size must be at least 8, or the key itself would be cut.
bool WriteSized(const std::string& path, std::size_t size) {
    std::string text = "anime=5\n";
    text.resize(size, ' ');
    return static_cast<bool>(std::ofstream(path, std::ios::binary) << text);
}

// Each entry would trouble a plain read in its own way: opening a FIFO that has no writer can
// block, an endless device never reports the end, and a huge file would fill the memory. The last
// two entries stand on either side of kMaxFileSize and show that the bound itself is still
// accepted.
const OddFile kOddFiles[] = {
    {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }, Settings{}},
    // A zero device of the test's own, which only root may make: its bytes never end.
    {"a link to an endless device beside it",
     [](const std::string& path) {
         // The device lies in the same folder as the link, so it is not the link's leaving the
         // folder that is tested here, only the kind of its target.
         const std::string device = fs::path(path).replace_filename("zero");
         fs::create_symlink("zero", path);
         return mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
     },
     Settings{}},
    {"a folder", [](const std::string& path) { return fs::create_directory(path); }, Settings{}},
    {"a sparse file of a gibibyte",
     [](const std::string& path) {
         // The key at the start is valid, so getting the defaults shows that the file was turned
         // down for its size and not for its content.
         std::ofstream(path) << "anime=5";
         // Growing a file this way writes no data, so on file systems with sparse files the
         // gibibyte takes hardly any room.
         fs::resize_file(path, std::uintmax_t{1} << 30);
         return true;
     },
     Settings{}},
    {"a file one byte larger than the bound",
     [](const std::string& path) { return WriteSized(path, CSettingsFile::kMaxFileSize + 1); },
     Settings{}},
    {"a file exactly as large as the bound",
     [](const std::string& path) { return WriteSized(path, CSettingsFile::kMaxFileSize); },
     Settings{5, 1, 1, 4, 1, 1}},
};

void PrintTo(const OddFile& c, std::ostream* out) {
    *out << c.name;
}

class SettingsFileThatIsNoSettingsFile : public ::testing::TestWithParam<OddFile> {};

} // namespace

TEST_P(SettingsFileThatIsNoSettingsFile, IsReadAsNoFileAtOnceAndInLittleMemory) {
    QTemporaryDir folder;
    const CSettingsFile file(folder.path().toStdString());
    if (!GetParam().make(file.Path()))
        GTEST_SKIP() << "only root makes devices";
    const ChildRun run = ReadInChild(file);
    // The text must begin with "reported: ", so a child that ended in another way fails here even
    // if the settings would have been right.
    EXPECT_EQ(Describe(run), "reported: " + CSettingsFile::Format(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileThatIsNoSettingsFile, ::testing::ValuesIn(kOddFiles),
                         CaseName<OddFile>);

namespace {

// A fault is brought about between two writes, the first of which must succeed; name and others
// serve the messages and the final listing.
struct WriteFault {
    const char* name;
    // Set for faults that change a whole file system, which must not touch the one the other tests
    // use.
    bool needsPrivateFileSystem;
    // Brings the fault about once the old file is in place.
    std::function<void(const std::string& folder)> bring;
    // The folder's entries besides the settings file afterwards.
    std::string others;
};

// A non-empty others ends with a blank, since Listing puts one between entries; "filler" sorts
// before "kazuro.ini", so it is put in front.
const WriteFault kWriteFaults[] = {
    {"a full disk", true, FillUp, "filler "},
    {"a read-only folder", true,
     [](const std::string& folder) {
         mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
     },
     ""},
    {"a file size limit below the file's size", false,
     [](const std::string&) {
         // By default this signal ends the process as soon as the limit is passed; ignored, it
         // lets the write fail with an error that can be reported.
         signal(SIGXFSZ, SIG_IGN);
         // The new settings take 53 bytes, so 16 stops their write part way. Both the soft and the
         // hard limit are lowered, and they end with the child that set them.
         const rlimit limit{16, 16};
         setrlimit(RLIMIT_FSIZE, &limit);
     },
     ""},
};

void PrintTo(const WriteFault& c, std::ostream* out) {
    *out << c.name;
}

class SettingsWriteFault : public ::testing::TestWithParam<WriteFault> {};

} // namespace

TEST_P(SettingsWriteFault, FailsTheWriteAndLeavesTheOldFileAsItWasWithNothingBeside) {
    QTemporaryDir root;
    const std::string folder = root.path().toStdString();
    const WriteFault& fault = GetParam();
    // Run in a child, so that mounts, the ignored signal and the size limit do not reach the tests
    // that follow.
    const ChildRun run = RunInChild([&] {
        if (fault.needsPrivateFileSystem && !MountPrivateFileSystem(folder))
            return std::string("no private file system here");
        const CSettingsFile file(folder);
        std::error_code error;
        // The fault comes only after this write; without an old file in place there would be
        // nothing to show as unchanged.
        if (!file.Write(kOld, error))
            return std::string("the old file could not be written");
        fault.bring(folder);
        const bool written = file.Write(kNew, error);
        // Listed inside the child, where the file system mounted for the fault is in view.
        return (written ? "written; " : "refused; ") + Listing(folder);
    });
    // Must be the same text as the one returned above, or a system without such mounts would fail
    // the test instead of skipping it.
    if (run.report == "no private file system here")
        GTEST_SKIP() << "this system grants no private mounts";
    EXPECT_EQ(Describe(run),
              "reported: refused; " + fault.others + "kazuro.ini=" + CSettingsFile::Format(kOld));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWriteFault, ::testing::ValuesIn(kWriteFaults),
                         CaseName<WriteFault>);

namespace {

// Every entry under the folder with what it is, in name order: "name -> target" for a link,
// "name|" for a FIFO, "name%" for a device, "name/" for a folder, "name=text" for a file.
std::string Tree(const std::string& folder) {
    std::vector<std::string> entries;
    // The iterator does not go into folders reached through links, so each entry is listed once,
    // under its own place.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        // Links are asked about first because the other questions follow them: a link to a FIFO
        // would otherwise be listed as the FIFO. FIFOs and devices come before the last branch,
        // which reads the entry and could hang on them.
        if (entry.is_symlink())
            entries.push_back(name + " -> " + fs::read_symlink(entry.path()).string());
        else if (entry.is_fifo())
            entries.push_back(name + "|");
        else if (entry.is_character_file())
            entries.push_back(name + "%");
        else if (entry.is_directory())
            entries.push_back(name + "/");
        else
            entries.push_back(name + "=" + FileText(entry.path()));
    }
    std::sort(entries.begin(), entries.end());
    std::string tree;
    for (const std::string& entry : entries)
        tree += entry + "\n";
    return tree;
}

// One entry for each kind of place: make sets it up, read is what the reader gives, and refusal is
// the error the write must report.
struct ForbiddenPlace {
    const char* name;
    // Makes kazuro.ini in game/, with other/ beside it; false when this system cannot.
    std::function<bool(const std::string& root)> make;
    // What reading it gives: the settings a file it leads to holds, as today.
    Settings read;
    // The exact reason is compared, so a write that failed for some other cause does not pass.
    std::error_code refusal;
};

// Not a settings file, but it holds one valid key: a level of 3 proves that the reader followed
// the link, and any write through it would show in the alias line.
constexpr const char* kPersonsFile = "alias ll='ls -l'\nlevel=3\n";

// A link is followed for reading even when it leaves the folder, but not for writing. Where the
// link stays within game/, the refusal comes from what it leads to, so those cases expect
// NotRegular instead of LinkLeavesFolder.
const ForbiddenPlace kForbiddenPlaces[] = {
    {"a link to another folder's file",
     [](const std::string& root) {
         std::ofstream(root + "/other/.bashrc") << kPersonsFile;
         fs::create_symlink(root + "/other/.bashrc", root + "/game/kazuro.ini");
         return true;
     },
     With([](Settings& s) { s.level = 3; }), RegularFile::Refusal::LinkLeavesFolder},
    {"a relative link out of its folder",
     [](const std::string& root) {
         std::ofstream(root + "/other/.bashrc") << kPersonsFile;
         // Looked up from game/, where the link lies, "../other/.bashrc" leads to the same file as
         // the absolute link of the case before.
         fs::create_symlink("../other/.bashrc", root + "/game/kazuro.ini");
         return true;
     },
     With([](Settings& s) { s.level = 3; }), RegularFile::Refusal::LinkLeavesFolder},
    {"a FIFO",
     [](const std::string& root) { return mkfifo((root + "/game/kazuro.ini").c_str(), 0600) == 0; },
     Settings{}, RegularFile::Refusal::NotRegular},
    {"a link to a FIFO beside it",
     [](const std::string& root) {
         // The link may point to a name that does not exist yet; the FIFO is made right after it.
         fs::create_symlink("pipe", root + "/game/kazuro.ini");
         return mkfifo((root + "/game/pipe").c_str(), 0600) == 0;
     },
     Settings{}, RegularFile::Refusal::NotRegular},
    // A null device of the test's own, which only root may make.
    {"a link to a device beside it",
     [](const std::string& root) {
         fs::create_symlink("null", root + "/game/kazuro.ini");
         return mknod((root + "/game/null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
     },
     Settings{}, RegularFile::Refusal::NotRegular},
};

void PrintTo(const ForbiddenPlace& c, std::ostream* out) {
    *out << c.name;
}

class SettingsFileInAForbiddenPlace : public ::testing::TestWithParam<ForbiddenPlace> {};

} // namespace

// An unpacked archive may hold a kazuro.ini that is a link to any file of the person's, or a
// FIFO or a device: the settings are read as they are, and nothing is ever written there.
TEST_P(SettingsFileInAForbiddenPlace, IsReadButNeverWrittenAndTheWriteSaysWhy) {
    QTemporaryDir scratch;
    const std::string root = scratch.path().toStdString();
    fs::create_directory(root + "/game");
    fs::create_directory(root + "/other");
    if (!GetParam().make(root))
        GTEST_SKIP() << "only root makes devices";
    // Taken after make and before the reading, so the comparison at the end covers both the read
    // and the refused write.
    const std::string before = Tree(root);
    const CSettingsFile file(root + "/game");
    // Read in a child, because a reader that opened the FIFO like a plain file could wait without
    // end.
    EXPECT_EQ(Describe(ReadInChild(file)), "reported: " + CSettingsFile::Format(GetParam().read));
    std::error_code error;
    EXPECT_FALSE(file.Write(kNew, error));
    EXPECT_EQ(error, GetParam().refusal) << error.message();
    // Covers other/ as well as game/: the file a link leads to keeps its text, and no working copy
    // is left in either folder.
    EXPECT_EQ(Tree(root), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileInAForbiddenPlace,
                         ::testing::ValuesIn(kForbiddenPlaces), CaseName<ForbiddenPlace>);

// Writes killed at every moment of their run leave no copy behind once the next write is done.
TEST(SettingsFile, AWriteAfterWritesThatWereKilledLeavesOnlyTheFile) {
    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    const CSettingsFile file(folder);
    std::error_code error;
    // From here on a complete file is in place, so each killed writer is interrupted while
    // replacing one and not while making the first.
    ASSERT_TRUE(file.Write(kOld, error)) << error.message();
    std::mt19937 random(std::random_device{}());
    // The counter hides the function of the same name inside the loop, hence ::kill below. Its
    // parity chooses what the child writes: the new settings for even counts, the old ones for
    // odd.
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The child writes without pause until it is killed, so it never leaves this block and
            // never runs the rest of the test.
            for (;;)
                file.Write(kill % 2 ? kOld : kNew, error);
        }
        // A wait of 0 to 3000 microseconds, drawn anew for each child, lets the kill fall at
        // different points: before the first write, within one or between two.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(writer, SIGKILL);
        // Waits until the child is really gone, so that no two writers overlap and the last write
        // below runs alone.
        waitpid(writer, nullptr, 0);
    }
    // This write has to succeed in spite of what the killed ones left, and it must also clear that
    // away, since the listing allows nothing but the file.
    ASSERT_TRUE(file.Write(kNew, error)) << error.message();
    EXPECT_EQ(Listing(folder), "kazuro.ini=" + CSettingsFile::Format(kNew));
}
