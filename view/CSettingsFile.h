// The settings file "kazuro.ini": six key=value lines, read tolerantly and always written whole.
#pragma once

#include "Settings.h"

#include <iosfwd>
#include <string>

class CSettingsFile {
public:
    // The file "kazuro.ini" in this folder.
    explicit CSettingsFile(const std::string& folder);

    const std::string& Path() const { return m_path; }
    // The settings the file holds; the defaults when it cannot be read.
    Settings Read() const;
    // Writes the six lines; false when the file cannot be opened or written.
    bool Write(const Settings& settings) const;

    // The reader and the writer on text, as they treat the file's bytes.
    static Settings Parse(std::istream& in);
    static std::string Format(const Settings& settings);

private:
    std::string m_path;
};
