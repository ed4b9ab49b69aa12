// A forked child reports through a pipe while this process watches its clock and its memory.
#include "ChildRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

// Searches the kernel's status text for the resident size; stoul skips the blanks before the
// number and stops at the unit after it. A process without that line, such as one that has exited
// but not yet been waited for, counts as 0 and so exceeds no limit.
std::size_t ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(6));
    return 0;
}

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so each turn goes on from the bytes already
        // done.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// Reads what the pipe holds now; false once the child has closed it.
bool ReadAvailable(int fd, std::string& into) {
    pollfd ready{fd, POLLIN, 0};
    // Waits at most 10 ms, so the caller gets back to its clock and memory checks while the child
    // is silent.
    if (poll(&ready, 1, 10) <= 0)
        return true;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

} // namespace

ChildRun RunInChild(const std::function<std::string()>& body, std::chrono::seconds hangTime,
                    std::size_t allowanceKiB) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {ChildRun::End::Died, "no pipe"};
    const std::size_t memoryLimit = ResidentKiB(getpid()) + allowanceKiB;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        WriteAll(pipeEnds[1], body());
        // Leaves without running exit handlers or flushing stream buffers copied from the parent.
        _exit(0);
    }
    // While this process held a write end, the read would never see the pipe closed.
    close(pipeEnds[1]);
    ChildRun run{ChildRun::End::Reported, {}};
    const auto deadline = std::chrono::steady_clock::now() + hangTime;
    while (ReadAvailable(pipeEnds[0], run.report)) {
        if (std::chrono::steady_clock::now() > deadline)
            run.end = ChildRun::End::Hung;
        else if (ResidentKiB(child) > memoryLimit)
            run.end = ChildRun::End::GrewTooLarge;
        if (run.end != ChildRun::End::Reported) {
            kill(child, SIGKILL);
            break;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash closes the pipe too, so only the exit status tells a full report from a death.
    if (run.end == ChildRun::End::Reported && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        run.end = ChildRun::End::Died;
    return run;
}

std::string Describe(const ChildRun& run) {
    switch (run.end) {
    case ChildRun::End::Reported:
        return "reported: " + run.report;
    case ChildRun::End::Hung:
        return "hung";
    case ChildRun::End::GrewTooLarge:
        return "grew too large";
    case ChildRun::End::Died:
        return "died";
    }
    return {};
}
