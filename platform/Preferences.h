// The program's desktop preferences: whole numbers by name in a settings file of the desktop's
// own kind (a Qt settings file), read and written on each call.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Preferences {
public:
    // No preferences file comes near this size; anything larger is not one.
    static constexpr std::size_t kMaxFileSize = 64 * 1024;

    explicit Preferences(std::string path);

    // The whole number stored under key ("group/name"); nothing when the file or the key is
    // missing, the value is no whole number, or the path is no regular file of a likely size.
    std::optional<int> ReadInt(const std::string& key) const;
    // Stores the number under key beside the file's other entries, making the file's folder
    // when needed; the file is replaced in one step. False when it cannot be written, or the
    // path holds something other than a preferences file, or a link to a file outside the
    // file's folder (which are then left alone).
    bool WriteInt(const std::string& key, int value) const;
    // Stores each number under its key as WriteInt does, all of them in one replacement of the
    // file, so that the file never holds some of them without the others.
    bool WriteInts(const std::vector<std::pair<std::string, int>>& entries) const;
    // The same for a text of any bytes, a file's name among them.
    std::optional<std::string> ReadText(const std::string& key) const;
    bool WriteText(const std::string& key, const std::string& text) const;

private:
    std::string m_path;
};
