// kazuro-engine: reads protocol lines from standard input and answers on standard output.
#include "DescriptorBuffer.h"
#include "EngineSession.h"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

// The exit codes, as the README lists them.
constexpr int kExitFinished = 0;
constexpr int kExitUsage = 2;
constexpr int kExitReadFailed = 3;
constexpr int kExitWriteFailed = 4;

std::string Usage() {
    return "Usage: kazuro-engine [--help | --version]\n"
           "\n"
           "Plays Kazuro's rules and computer opponent over a text protocol: one command a line\n"
           "on standard input, each answered on standard output by lines that start with '='\n"
           "(success) or '?' (failure), then an empty line.\n"
           "\n"
           "Commands: new_match LEVEL ROUNDS [9 seeds], reset [9 seeds], next_round [9 seeds],\n"
           "place COL ROW NUMBER, drop X Y NUMBER, think [LEVEL], genmove [LEVEL], undo, show,\n"
           "bounds, quit.\n"
           "\n"
           "Exit status: " +
           std::to_string(kExitFinished) + " at the end of input or after quit, " +
           std::to_string(kExitUsage) + " for a wrong command line,\n" +
           std::to_string(kExitReadFailed) + " when standard input cannot be read, " +
           std::to_string(kExitWriteFailed) + " when standard output cannot be written.\n";
}

int Fail(int code, const std::string& message) {
    const std::string line = "kazuro-engine: " + message + "\n";
    // Nothing is left to tell a failure of standard error to.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    return code;
}

int FailOn(int code, const char* what, int error) {
    return Fail(code, std::string("cannot ") + what + ": " + std::strerror(error));
}

// Writes the answer to an option, which ends the program.
int Answer(const std::string& text) {
    DescriptorBuffer output(STDOUT_FILENO);
    output.sputn(text.data(), static_cast<std::streamsize>(text.size()));
    if (output.pubsync() != 0)
        return FailOn(kExitWriteFailed, "write standard output", output.Error());
    return kExitFinished;
}

int Session() {
    DescriptorBuffer input(STDIN_FILENO);
    DescriptorBuffer output(STDOUT_FILENO);
    std::istream in(&input);
    std::ostream out(&output);
    if (RunEngineSession(in, out) == SessionEnd::OutputFailed)
        return FailOn(kExitWriteFailed, "write standard output", output.Error());
    if (input.Error() != 0)
        return FailOn(kExitReadFailed, "read standard input", input.Error());
    return kExitFinished;
}

} // namespace

int main(int argc, char** argv) {
    // A reader that has gone away makes a write fail, which is then reported as any other.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 1)
        return Session();
    const std::string argument = argv[1];
    if (argument == "--help")
        return Answer(Usage());
    if (argument == "--version")
        return Answer("kazuro-engine " KAZURO_VERSION "\n");
    const std::string problem =
        argument.starts_with("-") ? "unknown option: " : "unexpected argument: ";
    return Fail(kExitUsage, problem + argument + "\nTry 'kazuro-engine --help' for more.");
}
