// A small file system of a process's own, mounted over a folder of its scratch, to fill up.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

// Makes the folder a small file system of this process's own, which it can fill up or make
// read-only; false where the system grants no private mounts. Root takes a mount namespace of
// its own; anyone else a user namespace besides, where it is root. Run it in a child process
// of one thread: the mount is never seen outside that process.
inline bool MountPrivateFileSystem(const std::string& folder) {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") == 0;
}

// Fills the folder's file system with a file named filler until nothing more fits.
inline void FillUp(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
}
