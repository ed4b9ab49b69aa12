// Reads each key anywhere in any line, forces its value into range, and writes six lines.
#include "CSettingsFile.h"

#include "RegularFile.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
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

// Only the first bytes up to the bound are ever read, so that a file that grows without end or
// a device behind a link cannot hold the start-up, and a FIFO is never waited on.
Settings CSettingsFile::Read() const {
    std::error_code error;
    const std::optional<std::string> text = RegularFile::Read(m_path, kMaxFileSize, error);
    if (!text || text->size() > kMaxFileSize)
        return Settings{};
    std::istringstream lines(*text);
    return Parse(lines);
}

bool CSettingsFile::Write(const Settings& settings, std::error_code& error) const {
    fs::create_directories(fs::path(m_path).parent_path(), error);
    return !error &&
           RegularFile::Replace(m_path, Format(settings), RegularFile::Links::WithinFolder, error);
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
