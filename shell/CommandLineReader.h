// Reads the program's own command-line options, the arguments that Qt leaves, and answers
// the ones that end the run before any window opens (help, version, mistakes).
#pragma once

#include "StartupOptions.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// What a command line asks for: a run with its options, a text to print, or a refusal.
struct CommandLineRequest {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    StartupOptions options;
    // Why the command line was refused, in one line.
    std::string error;
};

class CommandLineReader {
public:
    // The exit code of a command line that was refused.
    static constexpr int kUsageError = 2;
    // The exit code when the help or the version cannot be written (a full disk, a reader
    // that has gone), as kazuro-engine's.
    static constexpr int kOutputError = 4;

    // args: the arguments after the program's name.
    explicit CommandLineReader(std::vector<std::string> args);

    // Reads the options from left to right; help and version end the reading, and so does
    // the first mistake.
    CommandLineRequest Read();

    // Prints what a request that ends the run asks for; gives the program's exit code. A text
    // that out cannot take is an error of its own, told on err with the reason the system gave
    // for the failed write.
    static int Answer(const CommandLineRequest& request, std::ostream& out, std::ostream& err);

private:
    // An option given as "--name value" or "--name=value".
    struct Option {
        std::string name;
        std::string value;
        bool hasValue = false;
    };

    void ReadArgument(const std::string& argument, CommandLineRequest& request);
    void ReadOption(Option option, CommandLineRequest& request);
    void ReadSeed(Option option, CommandLineRequest& request);
    // A name without a dash, or any after "--": the saved match to open, of which there is one.
    static void ReadOperand(const std::string& argument, CommandLineRequest& request);
    // Takes the option's value from the next argument when it was not joined with '='.
    bool TakeValue(Option& option);
    static void Refuse(CommandLineRequest& request, std::string error);
    // Writes the text out whole: 0 once it is written, else kOutputError after saying why.
    static int Print(const std::string& text, std::ostream& out, std::ostream& err);

    std::vector<std::string> m_args;
    std::size_t m_next = 0;
    // After "--" every argument is a file.
    bool m_operandsOnly = false;
};
