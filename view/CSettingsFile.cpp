// Reads each key anywhere in any line, forces its value into range, and writes six lines.
#include "CSettingsFile.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The settings file's own folder inside the configuration home.
constexpr const char* kFolderName = "kazuro";

// Reads a number as atoi does: blanks, a sign, then digits up to the first other character;
// no digits give 0. A number too large for an int gives nothing, which every key's range
// treats as out of range.
std::optional<int> ReadInteger(const std::string& text, size_t from) {
    size_t i = from;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

bool Is(std::optional<int> value, int wanted) {
    return value && *value == wanted;
}
bool IsBetween(std::optional<int> value, int low, int high) {
    return value && *value >= low && *value <= high;
}

// Level and rounds fall back to their defaults when out of range.
const Settings kDefaults;

// Draft or Proof, else Normal.
int Anime(std::optional<int> v) {
    return Is(v, kAnimeDraft) || Is(v, kAnimeProof) ? *v : kAnimeNomal;
}
// Only 1 is on.
int Sound(std::optional<int> v) {
    return Is(v, 1) ? 1 : 0;
}
int Level(std::optional<int> v) {
    return IsBetween(v, kTwoPersons, kMaxLevel) ? *v : kDefaults.level;
}
int Rounds(std::optional<int> v) {
    return IsBetween(v, kMinRounds, kMaxRounds) ? *v : kDefaults.rounds;
}
// Only 0 is off.
int OnUnlessZero(std::optional<int> v) {
    return Is(v, 0) ? 0 : 1;
}

// How a key's value is written: as it is, or as 1 for any value but 0.
enum class Written { AsIs, AsSwitch };

struct Key {
    const char* text;
    int Settings::*field;
    int (*range)(std::optional<int>);
    Written written;
};

// In the order in which the reader looks for them and the writer writes them.
constexpr Key kKeys[] = {
    {"anime=", &Settings::anime, Anime, Written::AsIs},
    {"sound=", &Settings::sound, Sound, Written::AsSwitch},
    {"level=", &Settings::level, Level, Written::AsIs},
    {"round=", &Settings::rounds, Rounds, Written::AsIs},
    {"undo=", &Settings::undo, OnUnlessZero, Written::AsSwitch},
    {"navi=", &Settings::navi, OnUnlessZero, Written::AsSwitch},
};

void ReadLine(const std::string& line, Settings& settings) {
    for (const Key& key : kKeys) {
        const std::string text = key.text;
        const size_t at = line.find(text);
        if (at != std::string::npos)
            settings.*key.field = key.range(ReadInteger(line, at + text.size()));
    }
}

// The file a write replaces: a link's target, so that a linked settings file stays linked.
fs::path WriteTarget(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    const fs::path target = fs::canonical(path, error);
    return error ? path : target;
}

// A name beside the file for its next contents.
fs::path NameBeside(const fs::path& file) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = file.filename().string() + ".";
    for (int i = 0; i < 6; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return file.parent_path() / name;
}

// Creates the file, which must not exist yet, holding exactly text and with the permissions of
// like when that exists. False when any step fails; a file it made is then removed again.
bool WriteNewFile(const fs::path& path, const std::string& text, const fs::path& like) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file)
        return false;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    std::error_code error;
    const fs::file_status old = fs::status(like, error);
    error.clear();
    if (fs::exists(old))
        fs::permissions(path, old.permissions(), error);
    if (std::fclose(file) == 0 && written && !error)
        return true;
    fs::remove(path, error);
    return false;
}

} // namespace

CSettingsFile::CSettingsFile(const std::string& folder)
    : m_path((fs::path(folder) / kFileName).string()) {}

std::string CSettingsFile::Folder(const std::string& currentDirectory,
                                  const std::string& configurationHome) {
    std::error_code error;
    if (!currentDirectory.empty() && fs::exists(fs::path(currentDirectory) / kFileName, error))
        return currentDirectory;
    return (fs::path(configurationHome) / kFolderName).string();
}

// Only the first bytes up to the bound are ever read, so a file that grows without end or a
// device behind a link cannot hold the start-up; a FIFO is never opened, since that waits.
Settings CSettingsFile::Read() const {
    std::error_code error;
    if (!fs::is_regular_file(m_path, error))
        return Settings{};
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return Settings{};
    std::string text(kMaxFileSize + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto size = static_cast<std::size_t>(in.gcount());
    if (in.bad() || size > kMaxFileSize)
        return Settings{};
    text.resize(size);
    std::istringstream lines(text);
    return Parse(lines);
}

bool CSettingsFile::Write(const Settings& settings) const {
    const fs::path target = WriteTarget(m_path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        return false;
    const fs::path next = NameBeside(target);
    if (!WriteNewFile(next, Format(settings), target))
        return false;
    fs::rename(next, target, error);
    if (!error)
        return true;
    fs::remove(next, error);
    return false;
}

Settings CSettingsFile::Parse(std::istream& in) {
    Settings settings;
    std::string line;
    // Lines are taken as a text-mode read gives them: a carriage return before the line feed
    // belongs to the line break.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ReadLine(line, settings);
    }
    return settings;
}

std::string CSettingsFile::Format(const Settings& settings) {
    std::ostringstream out;
    for (const Key& key : kKeys) {
        const int value = settings.*key.field;
        out << key.text << (key.written == Written::AsSwitch ? value != 0 : value) << "\r\n";
    }
    return out.str();
}
