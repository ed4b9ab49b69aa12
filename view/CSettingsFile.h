// The settings file "kazuro.ini": six key=value lines, read tolerantly and always written whole.
#pragma once

#include "Settings.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <system_error>

class CSettingsFile {
public:
    static constexpr const char* kFileName = "kazuro.ini";
    // No settings file comes near this size; anything larger is not one.
    static constexpr std::size_t kMaxFileSize = 64 * 1024;

    // The file "kazuro.ini" in this folder.
    explicit CSettingsFile(const std::string& folder);

    // The folder that keeps the file: the current directory when a kazuro.ini is there, so a
    // set-up carried from folder to folder keeps working; else kazuro/ in the configuration home.
    static std::string Folder(const std::string& currentDirectory,
                              const std::string& configurationHome);

    const std::string& Path() const { return m_path; }
    // The settings the file holds; the defaults when it is missing, cannot be read, is not a
    // regular file or is larger than any settings file.
    Settings Read() const;
    // Replaces the file with the six lines, making its folder when needed. The lines go to a
    // new file beside it first, which is renamed over it only once it is on the disk; false,
    // with why in error, when any step fails, and then the old file is as it was and the new
    // one is gone. A link in the file's place is written through only to a file in the same
    // folder, since a folder from an archive may hold a link to any file of the person's;
    // nothing but a regular file is ever replaced.
    bool Write(const Settings& settings, std::error_code& error) const;

    // The reader and the writer on text, as they treat the file's bytes.
    static Settings Parse(std::istream& in);
    static std::string Format(const Settings& settings);

private:
    std::string m_path;
};
