// Reads each key anywhere in any line, forces its value into range, and writes six lines.
#include "CSettingsFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace {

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

int Anime(std::optional<int> v) {
    return Is(v, 5) || Is(v, 15) ? *v : 10;
}
int Sound(std::optional<int> v) {
    return Is(v, 1) ? 1 : 0;
}
int Level(std::optional<int> v) {
    return IsBetween(v, 0, 4) ? *v : 1;
}
int Rounds(std::optional<int> v) {
    return IsBetween(v, 1, 3) ? *v : 4;
}
int OnUnlessZero(std::optional<int> v) {
    return Is(v, 0) ? 0 : 1;
}

struct Key {
    const char* text;
    int Settings::*field;
    int (*range)(std::optional<int>);
};

constexpr Key kKeys[] = {
    {"anime=", &Settings::anime, Anime},      {"sound=", &Settings::sound, Sound},
    {"level=", &Settings::level, Level},      {"round=", &Settings::rounds, Rounds},
    {"undo=", &Settings::undo, OnUnlessZero}, {"navi=", &Settings::navi, OnUnlessZero},
};

void ReadLine(const std::string& line, Settings& settings) {
    for (const Key& key : kKeys) {
        const std::string text = key.text;
        const size_t at = line.find(text);
        if (at != std::string::npos)
            settings.*key.field = key.range(ReadInteger(line, at + text.size()));
    }
}

std::string OneOrZero(int value) {
    return value != 0 ? "1" : "0";
}

} // namespace

CSettingsFile::CSettingsFile(const std::string& folder)
    : m_path((std::filesystem::path(folder) / "kazuro.ini").string()) {}

Settings CSettingsFile::Read() const {
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return Settings{};
    return Parse(in);
}

bool CSettingsFile::Write(const Settings& settings) const {
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << Format(settings);
    out.close();
    return !out.fail();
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
    out << "anime=" << settings.anime << "\r\n"
        << "sound=" << OneOrZero(settings.sound) << "\r\n"
        << "level=" << settings.level << "\r\n"
        << "round=" << settings.rounds << "\r\n"
        << "undo=" << OneOrZero(settings.undo) << "\r\n"
        << "navi=" << OneOrZero(settings.navi) << "\r\n";
    return out.str();
}
