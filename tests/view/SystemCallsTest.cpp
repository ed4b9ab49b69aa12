// The files the view reads and writes, watched at the system's own calls: a FIFO swapped in for
// a match file between the look and the open is never read, and a replaced file's new copy is
// on the disk before it takes the file's name. This program stands in for the C library's
// open, fsync and rename, and hands each call on to the library.
#include "CSettingsFile.h"
#include "FileStore.h"
#include "ReadInChild.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::mutex g_lock;
// The calls of interest while a test watches: "fsync", and "rename NAME" with the name given.
bool g_watching = false;
std::vector<std::string> g_calls;
// The next open of this path first renames this FIFO over it.
std::string g_swapPath;
std::string g_swapFifo;

void Note(const std::string& call) {
    const std::lock_guard<std::mutex> hold(g_lock);
    if (g_watching)
        g_calls.push_back(call);
}

template <typename Call> Call Next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

void SwapBeforeOpening(const char* path) {
    const std::lock_guard<std::mutex> hold(g_lock);
    if (!g_swapPath.empty() && g_swapPath == path) {
        Next<int (*)(const char*, const char*)>("rename")(g_swapFifo.c_str(), path);
        g_swapPath.clear();
    }
}

using OpenCall = int (*)(const char*, int, ...);

int OpenThrough(const char* name, const char* path, int flags, mode_t mode) {
    SwapBeforeOpening(path);
    return Next<OpenCall>(name)(path, flags, mode);
}

mode_t ModeOf(int flags, std::va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenThrough("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenThrough("open64", path, flags, mode);
}

int fsync(int fd) {
    Note("fsync");
    return Next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    Note("fsync");
    return Next<int (*)(int)>("fdatasync")(fd);
}

int rename(const char* from, const char* to) {
    Note("rename " + fs::path(to).filename().string());
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Note("rename " + fs::path(to).filename().string());
    return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder,
                                                                         to);
}

} // extern "C"

namespace {

// The calls of interest that the action makes.
std::vector<std::string> CallsOf(const std::function<void()>& action) {
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        g_calls.clear();
        g_watching = true;
    }
    action();
    const std::lock_guard<std::mutex> hold(g_lock);
    g_watching = false;
    return g_calls;
}

// Whether the calls flush something to the disk before the rename onto name.
bool FlushesBeforeRenaming(const std::vector<std::string>& calls, const std::string& name) {
    bool flushed = false;
    for (const std::string& call : calls) {
        if (call == "fsync")
            flushed = true;
        if (call == "rename " + name)
            return flushed;
    }
    return false;
}

class SystemCallsTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return (fs::path(folder.path().toStdString()) / name).string();
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(SystemCallsTest, AFifoSwappedInForTheMatchFileBeforeItIsOpenedIsNeverRead) {
    const std::string path = Path("match.kazuro");
    std::ofstream(path) << "# kazuro match 1\n";
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    g_swapFifo = Path("fifo");
    g_swapPath = path;
    const std::string read = ReadInChild(path);
    g_swapPath.clear();
    EXPECT_TRUE(fs::is_fifo(path)) << "the FIFO took the file's place as it was opened";
    EXPECT_EQ(read, "reported: refused: it is not a regular file");
}

TEST_F(SystemCallsTest, TheSettingsFilesNewCopyIsOnTheDiskBeforeItTakesTheFilesName) {
    const CSettingsFile file(folder.path().toStdString());
    std::error_code error;
    ASSERT_TRUE(file.Write(Settings{}, error));
    const std::vector<std::string> calls = CallsOf([&] { file.Write(Settings{}, error); });
    EXPECT_TRUE(FlushesBeforeRenaming(calls, CSettingsFile::kFileName))
        << ::testing::PrintToString(calls);
}

TEST_F(SystemCallsTest, AMatchFilesNewCopyIsOnTheDiskBeforeItTakesTheFilesName) {
    const std::string path = Path("match.kazuro");
    std::string error;
    ASSERT_TRUE(FileStore::Replace(path, "# kazuro match 1\n", error));
    const std::vector<std::string> calls =
        CallsOf([&] { FileStore::Replace(path, "# kazuro match 1\n", error); });
    EXPECT_TRUE(FlushesBeforeRenaming(calls, "match.kazuro")) << ::testing::PrintToString(calls);
}
