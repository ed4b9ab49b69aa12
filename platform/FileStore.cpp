// The program's files on the regular-file rules, with their failures told in the program's words.
#include "FileStore.h"

#include "RegularFile.h"
#include "StringIds.h"
#include "StringTable.h"

#include <filesystem>

namespace FileStore {

std::optional<std::string> Read(const std::string& path, std::size_t limit, std::string& error) {
    std::error_code why;
    std::optional<std::string> bytes = RegularFile::Read(path, limit, why);
    if (!bytes)
        error = Describe(why);
    return bytes;
}

bool Replace(const std::string& path, const std::string& bytes, std::string& error) {
    std::error_code why;
    if (RegularFile::Replace(path, bytes, RegularFile::Links::Anywhere, why))
        return true;
    error = Describe(why);
    return false;
}

std::string Describe(const std::error_code& error) {
    if (error == RegularFile::Refusal::NotRegular)
        return LoadString(IDS_NOT_REGULAR_FILE);
    if (error == RegularFile::Refusal::LinkLeavesFolder)
        return LoadString(IDS_LINK_LEAVES_FOLDER);
    return error.message();
}

// A name is the system's bytes, which need not be UTF-8, so it never goes through Qt's strings.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

bool MakeFolder(const std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (!code)
        return true;
    error = code.message();
    return false;
}

} // namespace FileStore
