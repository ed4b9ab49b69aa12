// A match file read as the program reads it, in a child process that a read which waits for
// ever cannot take along.
#pragma once

#include "ChildRun.h"
#include "FileStore.h"

#include <chrono>
#include <string>

// "reported: read: BYTES" or "reported: refused: REASON" for a read that ended, else why not.
inline std::string ReadInChild(const std::string& path) {
    return Describe(RunInChild(
        [&path] {
            std::string error;
            const auto bytes = FileStore::Read(path, 100, error);
            return bytes ? "read: " + *bytes : "refused: " + error;
        },
        std::chrono::seconds(10)));
}
