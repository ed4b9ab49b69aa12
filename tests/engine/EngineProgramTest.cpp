// The kazuro-engine program itself: its options, its exit codes, and standard input and output
// that fail the way real files, devices, pipes and terminals fail.
#include "CaseName.h"
#include "PrivateFileSystem.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with all it holds at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "kazuro-engine-XXXXXX").string();
        if (mkdtemp(name.data()))
            m_path = name;
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

struct Finished {
    int status;
    std::string out;
    std::string err;
};

// Reads both pipes to their ends together, so that neither fills up while the other is read.
void ReadBoth(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* into[2] = {&out, &err};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Runs the engine with the arguments and input; arrange, run in the child just before the
// engine starts, may replace its standard input or output with something else.
Finished RunEngine(const std::vector<std::string>& arguments, const std::string& input,
                   const std::function<void()>& arrange = {}) {
    // The engine may leave its input unread; writing it must not end this test.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        return {-1, {}, "no pipes"};
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        if (arrange)
            arrange();
        std::vector<char*> argv{const_cast<char*>(KAZURO_ENGINE)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(KAZURO_ENGINE, argv.data());
        _exit(127);
    }
    for (int fd : {in[0], out[1], err[1]})
        close(fd);
    [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
    close(in[1]);
    Finished finished{-1, {}, {}};
    ReadBoth(out[0], err[0], finished.out, finished.err);
    int status = 0;
    waitpid(child, &status, 0);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}

void ReplaceStandard(int target, int fd) {
    dup2(fd, target);
    close(fd);
}

// A terminal whose other side has typed one line and hung up: reading goes on to EIO.
void TerminalThatHungUp(const std::string&) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    [[maybe_unused]] const ssize_t written = write(slave, "show\n", 5);
    close(slave);
    ReplaceStandard(STDIN_FILENO, master);
}

// A pipe whose reading end is already closed.
void PipeWithoutReader(const std::string&) {
    int ends[2];
    if (pipe(ends) != 0)
        _exit(126);
    close(ends[0]);
    ReplaceStandard(STDOUT_FILENO, ends[1]);
}

// How a child that finds no private file system for the full disk ends.
constexpr int kNoPrivateFileSystem = 125;

// A file on a disk that is already full: a small file system of the child's own, filled up,
// in the scratch folder.
void FileOnAFullDisk(const std::string& scratch) {
    const std::string disk = scratch + "/disk";
    if (mkdir(disk.c_str(), 0700) != 0 || !MountPrivateFileSystem(disk))
        _exit(kNoPrivateFileSystem);
    FillUp(disk);
    ReplaceStandard(STDOUT_FILENO, open((disk + "/out").c_str(), O_WRONLY | O_CREAT, 0600));
}

struct StreamFault {
    const char* name;
    // Run in the child with the test's scratch folder.
    std::function<void(const std::string& scratch)> arrange;
    int error;
    // What the engine answered before it stopped.
    std::string answered;
};

void PrintTo(const StreamFault& fault, std::ostream* out) {
    *out << fault.name;
}

const std::string kShowBeforeTheFirstMatch = "= round 0 rounds 0 level 0 player 0";

const StreamFault kInputFaults[] = {
    {"standard input closed", [](const std::string&) { close(STDIN_FILENO); }, EBADF, ""},
    {"standard input a folder",
     [](const std::string& scratch) {
         ReplaceStandard(STDIN_FILENO, open(scratch.c_str(), O_RDONLY | O_DIRECTORY));
     },
     EISDIR, ""},
    {"standard input a terminal that hung up", TerminalThatHungUp, EIO, kShowBeforeTheFirstMatch},
};

const StreamFault kOutputFaults[] = {
    {"standard output a file on a full disk", FileOnAFullDisk, ENOSPC, ""},
    {"standard output closed", [](const std::string&) { close(STDOUT_FILENO); }, EBADF, ""},
    {"standard output a pipe without reader", PipeWithoutReader, EPIPE, ""},
};

std::string ManyCommands() {
    std::string lines;
    for (int i = 0; i < 100000; ++i)
        lines += "show\n";
    return lines;
}

// The engine run with the fault arranged in the test's scratch folder.
Finished RunWithFault(const StreamFault& fault, const std::string& input) {
    const ScratchFolder scratch;
    return RunEngine({}, input, [&] { fault.arrange(scratch.Path()); });
}

class EngineInputFault : public ::testing::TestWithParam<StreamFault> {};
class EngineOutputFault : public ::testing::TestWithParam<StreamFault> {};

} // namespace

TEST_P(EngineInputFault, EndsTheRunAsTheEndOfInputDoesButSaysWhyAndExitsWithThree) {
    const Finished run = RunWithFault(GetParam(), "show\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, std::string("kazuro-engine: cannot read standard input: ") +
                           std::strerror(GetParam().error) + "\n");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), GetParam().answered);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineInputFault, ::testing::ValuesIn(kInputFaults),
                         CaseName<StreamFault>);

TEST_P(EngineOutputFault, EndsTheRunAtTheFirstResponseThatCannotBeWrittenAndExitsWithFour) {
    const Finished run = RunWithFault(GetParam(), ManyCommands());
    if (run.status == kNoPrivateFileSystem)
        GTEST_SKIP() << "this system grants no private mounts";
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, std::string("kazuro-engine: cannot write standard output: ") +
                           std::strerror(GetParam().error) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineOutputFault, ::testing::ValuesIn(kOutputFaults),
                         CaseName<StreamFault>);

TEST(EngineProgram, EndOfInputAndQuitBothEndWithZero) {
    const Finished ended = RunEngine({}, "show\n");
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.out.substr(0, ended.out.find('\n')), kShowBeforeTheFirstMatch);
    EXPECT_EQ(ended.err, "");
    const Finished quit = RunEngine({}, "quit\nshow\n");
    EXPECT_EQ(quit.status, 0);
    EXPECT_EQ(quit.out, "=\n\n");
}

TEST(EngineProgram, HelpDescribesTheProgramAndItsExitCodesOnStandardOutput) {
    const Finished run = RunEngine({"--help"}, "show\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: kazuro-engine [--help | --version]\n")) << run.out;
    EXPECT_NE(run.out.find("3 when standard input cannot be read"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(EngineProgram, VersionIsTheProjectsVersion) {
    const Finished run = RunEngine({"--version"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "kazuro-engine " KAZURO_VERSION "\n");
}

TEST(EngineProgram, AnUnknownOptionOrAnArgumentIsAnErrorWithExitCodeTwoAndReadsNothing) {
    const Finished option = RunEngine({"--level=4"}, "show\n");
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.out, "");
    EXPECT_EQ(option.err, "kazuro-engine: unknown option: --level=4\n"
                          "Try 'kazuro-engine --help' for more.\n");
    const Finished argument = RunEngine({"moves.txt"}, "show\n");
    EXPECT_EQ(argument.status, 2);
    EXPECT_EQ(argument.err, "kazuro-engine: unexpected argument: moves.txt\n"
                            "Try 'kazuro-engine --help' for more.\n");
}

TEST(EngineProgram, AnOptionsAnswerThatCannotBeWrittenExitsWithFour) {
    const ScratchFolder scratch;
    const Finished run = RunEngine({"--help"}, "", [&] { FileOnAFullDisk(scratch.Path()); });
    if (run.status == kNoPrivateFileSystem)
        GTEST_SKIP() << "this system grants no private mounts";
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.err, std::string("kazuro-engine: cannot write standard output: ") +
                           std::strerror(ENOSPC) + "\n");
}
