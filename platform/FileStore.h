// Files the program reads whole and writes whole: read with a bound, replaced in one step.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace FileStore {

// The file's bytes, at most limit + 1 of them, so that a longer file shows as too long;
// nothing, with the reason in error, when it cannot be read or is no regular file (a FIFO or a
// device is never waited on).
std::optional<std::string> Read(const std::string& path, std::size_t limit, std::string& error);
// Writes the bytes to a new file beside the file at path (a link's target, wherever it lies)
// and renames it over that file, so that a failure (a full disk, a folder without write
// access) leaves the file as it was; anything but a regular file is left alone.
bool Replace(const std::string& path, const std::string& bytes, std::string& error);
// Why a read or a write of a file failed, for a person to read.
std::string Describe(const std::error_code& error);
bool Exists(const std::string& path);
// True when the file is gone afterwards, also when there was none.
bool Remove(const std::string& path);
// Creates the folder and every folder above it that is missing.
bool MakeFolder(const std::string& path, std::string& error);

} // namespace FileStore
