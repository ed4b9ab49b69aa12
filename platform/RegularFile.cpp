// Reads and replacing writes on the system's own calls, which take a path's bytes as they are.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>

namespace RegularFile {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// A new copy of a file is written beside it as ".<name>.kazuro-new." and six of these letters:
// hidden, and named after the file and the program, so that a copy that a killed write left
// behind is told from every file a person keeps.
constexpr std::string_view kCopyMark = ".kazuro-new.";
constexpr std::string_view kCopyLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kCopyRandomLetters = 6;
// Names already taken are rare; a folder that keeps refusing new names has another fault.
constexpr int kCopyNameTries = 100;

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "regular file"; }
    std::string message(int value) const override {
        switch (static_cast<Refusal>(value)) {
        case Refusal::NotRegular:
            return "not a regular file";
        case Refusal::LinkLeavesFolder:
            return "a link to a file outside its folder";
        }
        return "refused";
    }
};

std::error_code LastError() {
    return {errno, std::system_category()};
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return m_fd >= 0; }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Where the links standing at path end: path itself when there are none. Nothing need be there.
std::optional<fs::path> LinkEnd(fs::path path, std::error_code& error) {
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return path;
            error = LastError();
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = target.is_absolute() ? target : FolderOf(path) / target;
    }
    error = {ELOOP, std::system_category()};
    return std::nullopt;
}

// The file's path with every link and "..", in it and in the folders above it, resolved.
std::optional<fs::path> Resolved(const fs::path& file, std::error_code& error) {
    const fs::path folder = fs::canonical(FolderOf(file), error);
    if (error)
        return std::nullopt;
    return folder / file.filename();
}

bool LiesInside(const fs::path& file, const fs::path& folder) {
    const auto [inFolder, inFile] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return inFolder == folder.end() && inFile != file.end();
}

std::string CopyPrefix(const fs::path& file) {
    return "." + file.filename().string() + std::string(kCopyMark);
}

bool IsCopyName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kCopyRandomLetters && name.starts_with(prefix) &&
           name.find_first_not_of(kCopyLetters, prefix.size()) == std::string::npos;
}

// A copy whose write is over: every write holds a lock on its copy until the copy has been
// renamed, and a killed write holds none. Only the user's own plain files are taken.
void RemoveLeftovers(const fs::path& file) {
    const std::string prefix = CopyPrefix(file);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(file), error)) {
        if (!IsCopyName(entry.path().filename().string(), prefix))
            continue;
        const Descriptor copy(
            open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat status {};
        if (copy && fstat(copy.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == geteuid() && status.st_nlink == 1 &&
            flock(copy.Get(), LOCK_EX | LOCK_NB) == 0)
            unlink(entry.path().c_str());
    }
}

// Creates a new copy beside the file, locked for as long as the descriptor is open.
int CreateCopy(const fs::path& file, fs::path& copy, std::error_code& error) {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kCopyLetters.size() - 1);
    for (int tries = 0; tries < kCopyNameTries; ++tries) {
        std::string name = CopyPrefix(file);
        for (std::size_t i = 0; i < kCopyRandomLetters; ++i)
            name += kCopyLetters[letter(random)];
        copy = FolderOf(file) / name;
        const int fd =
            open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    error = LastError();
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The old file's permissions, when there is one, go over to its new copy.
bool TakePermissions(int fd, const fs::path& file) {
    struct stat old {};
    struct stat mine {};
    if (stat(file.c_str(), &old) != 0)
        return errno == ENOENT;
    constexpr mode_t kPermissions = 07777;
    return fstat(fd, &mine) == 0 &&
           ((old.st_mode & kPermissions) == (mine.st_mode & kPermissions) ||
            fchmod(fd, old.st_mode & kPermissions) == 0);
}

bool IsWriteProtected(const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

} // namespace

std::error_code make_error_code(Refusal refusal) {
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::optional<std::string> Read(const std::string& path, std::size_t limit,
                                std::error_code& error) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = Refusal::NotRegular;
        return std::nullopt;
    }
    // Opening without waiting, and looking at what was opened, keeps a FIFO swapped in since
    // from holding the program.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || fstat(file.Get(), &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = Refusal::NotRegular;
        return std::nullopt;
    }
    const int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes(limit + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = LastError();
            return std::nullopt;
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<std::string> ReplacedFile(const std::string& path, Links links,
                                        std::error_code& error) {
    const std::optional<fs::path> end = LinkEnd(path, error);
    if (!end)
        return std::nullopt;
    fs::path file = *end;
    if (file != fs::path(path)) {
        const std::optional<fs::path> target = Resolved(file, error);
        if (!target)
            return std::nullopt;
        if (links == Links::WithinFolder) {
            const fs::path folder = fs::canonical(FolderOf(path), error);
            if (error)
                return std::nullopt;
            if (!LiesInside(*target, folder)) {
                error = Refusal::LinkLeavesFolder;
                return std::nullopt;
            }
        }
        file = *target;
    }
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error = Refusal::NotRegular;
        return std::nullopt;
    }
    return file.string();
}

bool Replace(const std::string& path, const std::string& bytes, Links links,
             std::error_code& error) {
    const std::optional<std::string> replaced = ReplacedFile(path, links, error);
    if (!replaced)
        return false;
    const fs::path file = *replaced;
    if (IsWriteProtected(file)) {
        error = LastError();
        return false;
    }
    RemoveLeftovers(file);
    fs::path copy;
    const Descriptor written(CreateCopy(file, copy, error));
    if (!written)
        return false;
    // The copy is on the disk before it takes the file's name, so that a power cut never
    // leaves the name on a file that is still empty. The lock stays until the rename is done.
    if (!WriteAll(written.Get(), bytes) || !TakePermissions(written.Get(), file) ||
        fsync(written.Get()) != 0 || rename(copy.c_str(), file.c_str()) != 0) {
        error = LastError();
        unlink(copy.c_str());
        return false;
    }
    return true;
}

} // namespace RegularFile
