// Regular files only: bounded reads that never wait on a FIFO or a device, and replacing writes
// that replace nothing else and follow a link only as far as the file's kind allows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace RegularFile {

// What a read or a write refuses, besides the failures the system reports.
enum class Refusal {
    // A FIFO, a device, a socket or a folder: reading could wait for ever or never end, and
    // replacing it would destroy what is not a file.
    NotRegular = 1,
    // A link, in the place of a file the program keeps by itself, to a file outside that folder.
    LinkLeavesFolder,
};
std::error_code make_error_code(Refusal refusal);

// How far a replacing write follows a link that stands in the file's place.
enum class Links {
    // To its target wherever it lies: the file is one the person chose.
    Anywhere,
    // Only to a target inside the link's own folder, at any depth: the file is one the program
    // keeps by itself, where an unpacked archive may have left a link to any file at all.
    WithinFolder,
};

// The file's first limit + 1 bytes, so that a longer file shows as too long; nothing, with why
// in error, for anything but a regular file or when it cannot be read. A FIFO or a device is
// never opened, and one swapped in for the file while it is opened is never read.
std::optional<std::string> Read(const std::string& path, std::size_t limit, std::error_code& error);

// The regular file that replacing path would replace: path itself, or the end of the links in
// its place when links allows it; also a file that is not there yet. Nothing, with why in
// error, when the write must not happen.
std::optional<std::string> ReplacedFile(const std::string& path, Links links,
                                        std::error_code& error);

// Writes the bytes to a new file beside ReplacedFile(path), flushes it to the disk and renames
// it over that file, which keeps its permissions; a write-protected file is left alone. Any
// failure (a full disk, a folder without write access) leaves the old file as it was and no
// new one beside it. Leftovers of writes that were killed half way are removed first.
bool Replace(const std::string& path, const std::string& bytes, Links links,
             std::error_code& error);

} // namespace RegularFile

template <> struct std::is_error_code_enum<RegularFile::Refusal> : std::true_type {};
