// Files the program reads whole and writes whole: read with a bound, replaced in one step.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace FileStore {

// The file's bytes, at most limit + 1 of them, so that a longer file shows as too long;
// nothing, with the system's reason in error, when it cannot be read.
std::optional<std::string> Read(const std::string& path, std::size_t limit, std::string& error);
// Writes the bytes to a new file in path's folder and renames it over path, so that a
// failure (a full disk, a folder without write access) leaves the file at path as it was.
bool Replace(const std::string& path, const std::string& bytes, std::string& error);
bool Exists(const std::string& path);
// True when the file is gone afterwards, also when there was none.
bool Remove(const std::string& path);
// Creates the folder and every folder above it that is missing.
bool MakeFolder(const std::string& path, std::string& error);

} // namespace FileStore
