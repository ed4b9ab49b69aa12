// Preferences in an INI-style Qt settings file, opened for one read or one write at a time.
#include "Preferences.h"

#include "RegularFile.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Reading a FIFO would wait for a writer and a huge file would hold the start: only a regular
// file of a likely size is ever opened.
bool IsReadable(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) &&
           fs::file_size(path, error) <= Preferences::kMaxFileSize && !error;
}

std::optional<QVariant> ReadValue(const std::string& path, const std::string& key) {
    if (!IsReadable(path))
        return std::nullopt;
    const QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    QVariant value = file.value(QString::fromStdString(key));
    if (file.status() != QSettings::NoError || !value.isValid())
        return std::nullopt;
    return value;
}

using Entries = std::vector<std::pair<std::string, QVariant>>;

// Every value goes into one replacement of the file, so that it never holds some without the
// others.
bool WriteValues(const std::string& path, const Entries& entries) {
    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    if (error)
        return false;
    // Qt's settings file writes through a link to wherever it leads; it is given the file the
    // link may lead to instead.
    const std::optional<std::string> target =
        RegularFile::ReplacedFile(path, RegularFile::Links::WithinFolder, error);
    if (!target || (fs::exists(*target, error) && !IsReadable(*target)))
        return false;
    QSettings file(QString::fromStdString(*target), QSettings::IniFormat);
    for (const auto& [key, value] : entries)
        file.setValue(QString::fromStdString(key), value);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace

Preferences::Preferences(std::string path) : m_path(std::move(path)) {}

std::optional<int> Preferences::ReadInt(const std::string& key) const {
    const std::optional<QVariant> value = ReadValue(m_path, key);
    bool whole = false;
    const int number = value ? value->toString().toInt(&whole) : 0;
    if (!whole)
        return std::nullopt;
    return number;
}

bool Preferences::WriteInt(const std::string& key, int value) const {
    return WriteValues(m_path, {{key, value}});
}

bool Preferences::WriteInts(const std::vector<std::pair<std::string, int>>& entries) const {
    return WriteValues(m_path, Entries(entries.begin(), entries.end()));
}

// Qt keeps a byte array as it is, whatever its bytes.
std::optional<std::string> Preferences::ReadText(const std::string& key) const {
    const std::optional<QVariant> value = ReadValue(m_path, key);
    if (!value)
        return std::nullopt;
    return value->toByteArray().toStdString();
}

bool Preferences::WriteText(const std::string& key, const std::string& text) const {
    return WriteValues(m_path, {{key, QByteArray::fromStdString(text)}});
}
