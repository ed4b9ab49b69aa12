// The regular-file rules: where a replacing write may follow a link, which leftovers of killed
// writes it removes, and what it keeps of the file it replaces.
#include "RegularFile.h"

#include "CaseName.h"
#include "FileText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using RegularFile::Links;
using RegularFile::Refusal;

// A scratch folder with the program's folder "game", where kazuro.ini lies, and another
// folder "other" beside it.
class RegularFileTest : public ::testing::Test {
public:
    // Creating "game/sub" makes "game" on the way, so "sub" appears in every listing of "game"
    // that the tests compare.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        fs::create_directories(Path("game/sub"));
        fs::create_directories(Path("other"));
    }
    // Public, like the helpers below, because the lambdas of the case table call them from outside
    // the class, and const because they get a const reference.
    std::string Path(const std::string& relative) const {
        return (fs::path(root.path().toStdString()) / relative).string();
    }
    // Binary mode keeps "\r\n" as given. The temporary stream closes at the end of the statement,
    // so the bytes are in the file before the next step.
    void Put(const std::string& relative, const std::string& text) const {
        std::ofstream(Path(relative), std::ios::binary) << text;
    }
    // The target is stored as written and need not exist. A relative one counts from the folder
    // that holds the link, not from the scratch folder: "mine.ini" in game/kazuro.ini means
    // game/mine.ini.
    void Link(const std::string& target, const std::string& relative) const {
        fs::create_symlink(target, Path(relative));
    }
    // The folder's entries in name order, as "name" or "name -> target".
    std::vector<std::string> Entries(const std::string& relative) const {
        std::vector<std::string> entries;
        // The iterator gives no fixed order, hence the sort below, and does not descend: a new
        // file inside "sub" would not show in the listing of "game".
        for (const fs::directory_entry& entry : fs::directory_iterator(Path(relative))) {
            std::string name = entry.path().filename().string();
            // Looks at the entry itself and not at what it leads to, so a link whose target is
            // missing is listed as well.
            if (entry.is_symlink())
                name += " -> " + fs::read_symlink(entry.path()).string();
            entries.push_back(name);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

protected:
    QTemporaryDir root;
};

struct LinkCase {
    const char* name;
    // Sets the scene in a fresh scratch folder. The test then always writes to game/kazuro.ini,
    // whatever was put there.
    std::function<void(const RegularFileTest&)> make;
    Links links;
    // The file replaced, relative to the scratch folder; empty when the write is refused.
    std::string replaced;
    // Compared only when replaced is empty; the cases that succeed leave it without an error.
    std::error_code refusal;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases under WithinFolder vary how a link may stay in or leave "game". Those under Anywhere
// show that this choice lifts the folder rule but still demands a regular file.
const LinkCase kLinkCases[] = {
    {"a plain file",
     [](const RegularFileTest& t) { t.Put("game/kazuro.ini", "old"); },
     Links::WithinFolder,
     "game/kazuro.ini",
     {}},
    {"no file yet", [](const RegularFileTest&) {}, Links::WithinFolder, "game/kazuro.ini", {}},
    {"a link to a file beside it",
     [](const RegularFileTest& t) {
         t.Put("game/mine.ini", "old");
         t.Link("mine.ini", "game/kazuro.ini");
     },
     Links::WithinFolder,
     "game/mine.ini",
     {}},
    {"a link to a file in a folder below",
     [](const RegularFileTest& t) {
         t.Put("game/sub/kazuro.ini", "old");
         t.Link("sub/kazuro.ini", "game/kazuro.ini");
     },
     Links::WithinFolder,
     "game/sub/kazuro.ini",
     {}},
    {"a link to a file that is not there yet, beside it",
     [](const RegularFileTest& t) { t.Link("sub/later.ini", "game/kazuro.ini"); },
     Links::WithinFolder,
     "game/sub/later.ini",
     {}},
    {"a link to another folder's file",
     [](const RegularFileTest& t) {
         t.Put("other/.bashrc", "a person's file");
         t.Link(t.Path("other/.bashrc"), "game/kazuro.ini");
     },
     Links::WithinFolder, "", Refusal::LinkLeavesFolder},
    {"a link that climbs out of its folder through a folder below",
     [](const RegularFileTest& t) {
         // From "game" the path goes into sub, back to game, up to the scratch folder and into
         // other. It starts with a folder below, so judging a link by its first part would let it
         // through.
         t.Put("other/notes", "a person's file");
         t.Link("sub/../../other/notes", "game/kazuro.ini");
     },
     Links::WithinFolder, "", Refusal::LinkLeavesFolder},
    {"a link to a link out of the folder",
     [](const RegularFileTest& t) {
         t.Put("other/notes", "a person's file");
         // This link lies in game/sub, so its two steps up reach the scratch folder. The first
         // link stays inside "game" and only the second leaves it, so the whole chain has to be
         // followed.
         t.Link("../../other/notes", "game/sub/step");
         t.Link("sub/step", "game/kazuro.ini");
     },
     Links::WithinFolder, "", Refusal::LinkLeavesFolder},
    {"a link through a linked folder out of the folder",
     [](const RegularFileTest& t) {
         t.Put("other/kazuro.ini", "a person's file");
         // Here the linked folder does the leaving: "sub/away/kazuro.ini" has no step up in its
         // text, yet it ends at other/kazuro.ini.
         t.Link("../../other", "game/sub/away");
         t.Link("sub/away/kazuro.ini", "game/kazuro.ini");
     },
     Links::WithinFolder, "", Refusal::LinkLeavesFolder},
    {"a link to a missing file out of the folder",
     [](const RegularFileTest& t) { t.Link("../other/new.ini", "game/kazuro.ini"); },
     Links::WithinFolder, "", Refusal::LinkLeavesFolder},
    {"a link to the folder's own folder",
     [](const RegularFileTest& t) { t.Link(".", "game/kazuro.ini"); }, Links::WithinFolder, "",
     Refusal::NotRegular},
    {"a link to a FIFO beside it",
     [](const RegularFileTest& t) {
         // The FIFO lies within the folder, so the refusal must come from its kind and not from
         // its place.
         mkfifo(t.Path("game/pipe").c_str(), 0600);
         t.Link("pipe", "game/kazuro.ini");
     },
     Links::WithinFolder, "", Refusal::NotRegular},
    {"a link to itself", [](const RegularFileTest& t) { t.Link("kazuro.ini", "game/kazuro.ini"); },
     Links::WithinFolder, "", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
    {"a file chosen through a link to another folder",
     [](const RegularFileTest& t) {
         // The same shape as the refused link to other/.bashrc; only the Links value differs, and
         // here the target is replaced.
         t.Put("other/real.kazuro", "the person's match");
         t.Link(t.Path("other/real.kazuro"), "game/kazuro.ini");
     },
     Links::Anywhere,
     "other/real.kazuro",
     {}},
    {"a file chosen through a link to a FIFO in another folder",
     [](const RegularFileTest& t) {
         mkfifo(t.Path("other/pipe").c_str(), 0600);
         t.Link("../other/pipe", "game/kazuro.ini");
     },
     Links::Anywhere, "", Refusal::NotRegular},
};

class ReplacedFileCase : public RegularFileTest, public ::testing::WithParamInterface<LinkCase> {};

} // namespace

TEST_P(ReplacedFileCase, FollowsALinkOnlyAsFarAsTheFilesKindAllowsAndOnlyToARegularFile) {
    const LinkCase& c = GetParam();
    c.make(*this);
    // Taken after the case has made its files and before the first call, so a later difference
    // comes from the calls under test.
    const std::vector<std::string> gameBefore = Entries("game");
    const std::vector<std::string> otherBefore = Entries("other");
    std::error_code error;
    // Asked before the write, while a target such as game/sub/later.ini is still missing, so the
    // answer cannot lean on a file that Replace has just made.
    const std::optional<std::string> replaced =
        RegularFile::ReplacedFile(Path("game/kazuro.ini"), c.links, error);
    const bool written =
        RegularFile::Replace(Path("game/kazuro.ini"), "six lines\n", c.links, error);
    if (c.replaced.empty()) {
        EXPECT_FALSE(replaced);
        EXPECT_FALSE(written);
        // Error codes are equal only within one category, and the system's code for a link loop
        // need not share the category of the expected one. Their default conditions bring both to
        // common ground.
        EXPECT_EQ(error.default_error_condition(), c.refusal.default_error_condition())
            << error.message();
        EXPECT_EQ(Entries("game"), gameBefore) << "nothing is replaced, nothing left beside";
        EXPECT_EQ(Entries("other"), otherBefore);
        // The listings compare names and link targets but not contents, so the cases that make
        // other/notes have its text checked too.
        if (fs::is_regular_file(Path("other/notes"))) {
            EXPECT_EQ(FileText(Path("other/notes")), "a person's file");
        }
        return;
    }
    ASSERT_TRUE(replaced) << error.message();
    // The answer has its links resolved, and the temporary folder may itself lie behind one.
    // canonical needs an existing path, so it is applied to "game", whose parent is the resolved
    // scratch folder, and the expected name is added to that.
    EXPECT_EQ(fs::path(*replaced), fs::canonical(Path("game")).parent_path() / c.replaced);
    ASSERT_TRUE(written) << error.message();
    EXPECT_EQ(FileText(Path(c.replaced)), "six lines\n");
    // True for a case such as game/mine.ini, where the write went through the link, and false
    // where kazuro.ini itself was written. A write that renamed its copy over the link would fail
    // here.
    EXPECT_EQ(fs::is_symlink(Path("game/kazuro.ini")), c.replaced != "game/kazuro.ini")
        << "a link stays a link";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacedFileCase, ::testing::ValuesIn(kLinkCases),
                         CaseName<LinkCase>);

// A write killed between making its new copy and renaming it leaves the copy, which the next
// write into the folder removes; nothing that may be a person's own file is ever taken.
TEST_F(RegularFileTest, RemovesOnlyTheCopiesThatKilledWritesLeftOfTheSameFile) {
    Put("game/kazuro.ini", "old");
    // The shape that marks a leftover: a dot, the name of the file being replaced, ".kazuro-new."
    // and six letters or digits.
    const std::vector<std::string> leftovers = {".kazuro.ini.kazuro-new.Ab12Cz",
                                                ".kazuro.ini.kazuro-new.000000"};
    for (const std::string& name : leftovers)
        Put("game/" + name, "anime=5\r\nsou");
    Put("other/person.ini", "a person's file");
    const std::vector<std::string> kept = {
        "kazuro.ini.backup",              // a person's copy, also of the old writers' name shape
        "kazuro.ini.Ab12Cz",              // the name Qt's and the old writers' copies took
        ".kazuro.ini.kazuro-new.Ab12C",   // one letter short
        ".kazuro.ini.kazuro-new.Ab12Czz", // one letter more
        ".kazuro.ini.kazuro-new.Ab-2Cz",  // a letter no copy takes
        ".other.ini.kazuro-new.Ab12Cz",   // another file's copy
        ".kazuro.ini.kazuro-new.Linked",  // a link, which is never followed
        ".kazuro.ini.kazuro-new.Folder",  // a folder
        ".kazuro.ini.kazuro-new.Inside",  // a write that is still going on, and holds its lock
    };
    // The two names left out are made below as a link and a folder; a plain file of that name
    // would make create_symlink fail.
    for (const std::string& name : kept)
        if (name != ".kazuro.ini.kazuro-new.Linked" && name != ".kazuro.ini.kazuro-new.Folder")
            Put("game/" + name, "anime=5\r\n");
    // Its name has the full shape of a leftover, so the kind of the entry is all that keeps it.
    Link(Path("other/person.ini"), "game/.kazuro.ini.kazuro-new.Linked");
    fs::create_directory(Path("game/.kazuro.ini.kazuro-new.Folder"));
    // An flock lock belongs to the open file description, not to the process. An open of the same
    // file inside Replace therefore meets this lock as another program's would, and the test needs
    // no second process.
    const int writing = open(Path("game/.kazuro.ini.kazuro-new.Inside").c_str(), O_RDONLY);
    ASSERT_EQ(flock(writing, LOCK_EX), 0);

    std::error_code error;
    ASSERT_TRUE(RegularFile::Replace(Path("game/kazuro.ini"), "new", Links::WithinFolder, error))
        << error.message();
    // Closing releases the lock, so this must come after Replace, or the copy would look like that
    // of a killed write.
    close(writing);
    // What must remain is the kept names, the file just written and the "sub" of SetUp; the two
    // leftovers are absent.
    std::vector<std::string> expected = kept;
    expected.push_back("kazuro.ini");
    expected.push_back("sub");
    // Entries writes a link with its target, so the expected name gets the same form before the
    // sort.
    for (std::string& name : expected)
        if (name == ".kazuro.ini.kazuro-new.Linked")
            name += " -> " + Path("other/person.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries("game"), expected);
    EXPECT_EQ(FileText(Path("other/person.ini")), "a person's file");
}

// Read for others but not for the group: a mode no umask gives a new file.
TEST_F(RegularFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    // Mode 0604. A new copy renamed into place brings its own mode along, so the old one has to be
    // carried over on purpose.
    constexpr fs::perms kOdd =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    Put("game/kazuro.ini", "old");
    fs::permissions(Path("game/kazuro.ini"), kOdd);
    std::error_code error;
    ASSERT_TRUE(RegularFile::Replace(Path("game/kazuro.ini"), "new", Links::Anywhere, error));
    EXPECT_EQ(fs::status(Path("game/kazuro.ini")).permissions(), kOdd);
}

// A file the person made read-only is left as it is, as when it could not be opened to write.
TEST_F(RegularFileTest, LeavesAWriteProtectedFileAsItIs) {
    // Root passes the permission checks, so the write would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "nothing is write-protected from root";
    Put("game/kazuro.ini", "old");
    // The folder stays writable, and a rename asks only for that, so the refusal has to come from
    // looking at the file's own mode.
    fs::permissions(Path("game/kazuro.ini"), fs::perms::owner_read);
    std::error_code error;
    EXPECT_FALSE(RegularFile::Replace(Path("game/kazuro.ini"), "new", Links::Anywhere, error));
    EXPECT_EQ(error, std::errc::permission_denied) << error.message();
    EXPECT_EQ(FileText(Path("game/kazuro.ini")), "old");
    // The refused write leaves no new copy beside the file.
    EXPECT_EQ(Entries("game"), (std::vector<std::string>{"kazuro.ini", "sub"}));
}

TEST_F(RegularFileTest, ReadsAtMostOneByteMoreThanTheBoundAndSaysWhyWhenItCannot) {
    Put("game/kazuro.ini", "0123456789");
    std::error_code error;
    EXPECT_EQ(RegularFile::Read(Path("game/kazuro.ini"), 20, error), "0123456789");
    // The extra byte lets a caller tell a file that is too long from one that just fits: with a
    // bound of 4, five bytes come back from this file of ten, while a file of exactly four would
    // give four.
    EXPECT_EQ(RegularFile::Read(Path("game/kazuro.ini"), 4, error), "01234");
    EXPECT_EQ(RegularFile::Read(Path("game/missing"), 4, error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory) << error.message();
    // A folder exists, so unlike the missing file above it is refused for its kind and not with a
    // system error.
    EXPECT_EQ(RegularFile::Read(Path("game/sub"), 4, error), std::nullopt);
    EXPECT_EQ(error, Refusal::NotRegular) << error.message();
}
