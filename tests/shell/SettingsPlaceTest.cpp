// Where the program keeps kazuro.ini: the current directory's file when there is one, else the
// user's configuration folder; and a configuration folder that cannot be written.
#include "CKazuroApp.h"
#include "CKazuroView.h"
#include "CPictureSet.h"
#include "CSettingsFile.h"
#include "CaseName.h"
#include "FileText.h"
#include "ModalDriver.h"
#include "RecordingSound.h"
#include "SystemClock.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the object's lifetime, or removes it.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        Set(value);
    }
    ~EnvironmentVariable() { Set(m_old); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

// A user's machine in a scratch folder: the current directory "current", the home folder
// "home" and a configuration folder "config", for as long as the object lives.
class Machine {
public:
    explicit Machine(std::optional<std::string> configHome)
        : m_root(m_folder.path().toStdString()), m_before(fs::current_path()),
          m_home("HOME", (m_root / "home").string()),
          m_config("XDG_CONFIG_HOME",
                   configHome ? std::optional(Resolve(*configHome)) : std::nullopt) {
        for (const char* folder : {"current", "home", "config"})
            fs::create_directory(m_root / folder);
        fs::current_path(m_root / "current");
    }
    ~Machine() { fs::current_path(m_before); }

    // A path under the scratch folder; one starting with "relative" stays relative.
    std::string Resolve(const std::string& path) const {
        return path.starts_with("relative") ? path : (m_root / path).string();
    }

    void Put(const std::string& folder, const std::string& text) const {
        fs::create_directories(m_root / folder);
        std::ofstream(m_root / folder / CSettingsFile::kFileName, std::ios::binary) << text;
    }
    std::string Text(const std::string& folder) const {
        return FileText(m_root / folder / CSettingsFile::kFileName);
    }

    // Every folder that holds a kazuro.ini, relative to the scratch folder.
    std::set<std::string> FoldersWithAFile() const {
        std::set<std::string> folders;
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            if (entry.path().filename() == CSettingsFile::kFileName)
                folders.insert(fs::relative(entry.path().parent_path(), m_root).string());
        return folders;
    }

    // Starts the view, as the program does, and closes it again; gives the level it read.
    int RunTheView() const {
        std::vector<std::string> log;
        RecordingSound sound(log);
        SystemClock clock;
        CPictureSet pictures;
        CKazuroDoc document;
        CKazuroView view(CViewServices{sound, clock, pictures, SettingsFolder, [] {}}, document);
        return view.CurrentSettings().level;
    }

private:
    QTemporaryDir m_folder;
    fs::path m_root;
    fs::path m_before;
    EnvironmentVariable m_home;
    EnvironmentVariable m_config;
};

struct PlaceCase {
    const char* name;
    // XDG_CONFIG_HOME under the scratch folder, or unset.
    std::optional<std::string> configHome;
    // The folder where the file is expected, and whether it is there before the start.
    std::string place;
    bool there;
    // Another folder whose settings file must be neither read nor written, if any.
    std::string other;
};

constexpr const char* kStored = "level=3\r\n";
constexpr const char* kOther = "level=2\r\n";

const PlaceCase kPlaces[] = {
    {"a file in the current directory is read and written there", "config", "current", true,
     "config/kazuro"},
    {"without one there the configuration home keeps it", "config", "config/kazuro", true,
     "home/.config/kazuro"},
    {"its folder in the configuration home is made when it is first written", "config",
     "config/kazuro", false, ""},
    {"without XDG_CONFIG_HOME it lies in .config in the home folder", std::nullopt,
     "home/.config/kazuro", false, ""},
    {"a relative XDG_CONFIG_HOME is ignored", "relative/config", "home/.config/kazuro", true, ""},
};

class SettingsPlace : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

TEST_P(SettingsPlace, IsWhereTheFileIsReadAndWrittenAndNoOtherFileIsTouched) {
    const PlaceCase& c = GetParam();
    const Machine machine(c.configHome);
    if (c.there)
        machine.Put(c.place, kStored);
    if (!c.other.empty())
        machine.Put(c.other, kOther);

    EXPECT_EQ(machine.RunTheView(), c.there ? 3 : 1);

    Settings written;
    written.level = c.there ? 3 : 1;
    EXPECT_EQ(machine.Text(c.place), CSettingsFile::Format(written));
    std::set<std::string> expected{c.place};
    if (!c.other.empty()) {
        expected.insert(c.other);
        EXPECT_EQ(machine.Text(c.other), kOther);
    }
    EXPECT_EQ(machine.FoldersWithAFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPlace, ::testing::ValuesIn(kPlaces), CaseName<PlaceCase>);

TEST(SettingsFolder, ThatCannotBeMadeGivesTheWarningAndTouchesNothing) {
    const Machine machine("config");
    // A file where the settings' own folder belongs: no folder can be made there, not even by
    // a user who may write everywhere.
    std::ofstream(machine.Resolve("config/kazuro")) << "not a folder";
    QString shown;
    RunModal(
        [&] {
            machine.RunTheView();
            return 0;
        },
        [&](QDialog& box) {
            shown = box.windowTitle() + u'|' + dynamic_cast<QMessageBox&>(box).text();
            box.accept();
        });
    EXPECT_EQ(shown, "Kazuro|Could not save the settings file.\n\"" +
                         QString::fromStdString(machine.Resolve("config/kazuro/kazuro.ini")) +
                         "\": Not a directory.");
    EXPECT_EQ(FileText(machine.Resolve("config/kazuro")), "not a folder");
    EXPECT_TRUE(machine.FoldersWithAFile().empty());
}

// A folder unpacked from an archive may hold a kazuro.ini that links to another of the person's
// files: the settings are read from it as they stand, and the exit says why they are not saved.
TEST(SettingsFolder, WhoseFileLinksOutOfItIsReadButNotSavedAndTheExitSaysWhy) {
    const Machine machine("config");
    const std::string bashrc = machine.Resolve("home/.bashrc");
    std::ofstream(bashrc) << "export LEVEL=1\nlevel=3\n";
    fs::create_symlink("../home/.bashrc", machine.Resolve("current/kazuro.ini"));
    int level = 0;
    QString shown;
    RunModal(
        [&] {
            level = machine.RunTheView();
            return 0;
        },
        [&](QDialog& box) {
            shown = box.windowTitle() + u'|' + dynamic_cast<QMessageBox&>(box).text();
            box.accept();
        });
    EXPECT_EQ(level, 3);
    EXPECT_EQ(shown, "Kazuro|Could not save the settings file.\n\"" +
                         QString::fromStdString(machine.Resolve("current/kazuro.ini")) +
                         "\": it is a link to a file outside its own folder, which is left alone.");
    EXPECT_EQ(FileText(bashrc), "export LEVEL=1\nlevel=3\n");
    EXPECT_TRUE(fs::is_symlink(machine.Resolve("current/kazuro.ini")));
}
