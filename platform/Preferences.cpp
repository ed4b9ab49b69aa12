// Preferences in an INI-style Qt settings file, opened for one read or one write at a time.
#include "Preferences.h"

#include "RegularFile.h"

#include <QSettings>
#include <QString>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

} // namespace

Preferences::Preferences(std::string path) : m_path(std::move(path)) {}

bool Preferences::IsReadable(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) <= kMaxFileSize && !error;
}

std::optional<int> Preferences::ReadInt(const std::string& key) const {
    if (!IsReadable(m_path))
        return std::nullopt;
    const QSettings file(QString::fromStdString(m_path), QSettings::IniFormat);
    bool whole = false;
    const int value = file.value(QString::fromStdString(key)).toString().toInt(&whole);
    if (file.status() != QSettings::NoError || !whole)
        return std::nullopt;
    return value;
}

bool Preferences::WriteInt(const std::string& key, int value) const {
    return WriteInts({{key, value}});
}

bool Preferences::WriteInts(const std::vector<std::pair<std::string, int>>& entries) const {
    std::error_code error;
    if (const fs::path folder = fs::path(m_path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    if (error)
        return false;
    // Qt's settings file writes through a link to wherever it leads; it is given the file the
    // link may lead to instead.
    const std::optional<std::string> target =
        RegularFile::ReplacedFile(m_path, RegularFile::Links::WithinFolder, error);
    if (!target || (fs::exists(*target, error) && !IsReadable(*target)))
        return false;
    QSettings file(QString::fromStdString(*target), QSettings::IniFormat);
    for (const auto& [key, value] : entries)
        file.setValue(QString::fromStdString(key), value);
    file.sync();
    return file.status() == QSettings::NoError;
}
