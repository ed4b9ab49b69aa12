// The program's options: help, version, the seed of the deals and a saved match to open;
// anything else is refused.
#include "CommandLineReader.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

// Turns the arguments into one CommandLineRequest and prints the answer to a request that ends the
// run. Read walks m_args with the cursor m_next, and ReadArgument sorts each argument into an
// option, an operand or a refusal; TakeValue moves the same cursor when a value stands in the next
// argument. The helpers report back by changing the request's action, and any action but Run stops
// the loop. Answer needs only the finished request and the two streams it is given.
constexpr const char* kProgram = "kazuro";
constexpr const char* kHelp =
    "Usage: kazuro [OPTION]... [FILE]\n"
    "Play Kazuro, the board game of numbers placed between their neighbours; with FILE, go on\n"
    "with the match saved in it.\n"
    "\n"
    "  --seed N     deal the rounds from seed N, a whole number from 0 to 4294967295\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           take what follows as a FILE, even when it starts with '-'\n"
    "\n"
    "Qt's own options, such as -platform NAME and -display DISPLAY, work as well.\n";

// Decimal digits alone, so that "-1", "+1" and "1e3" are refused rather than read somehow.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too large for 32 bits, such as 4294967296, comes back as an error here, so it is
    // refused and not wrapped to 0.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

CommandLineReader::CommandLineReader(std::vector<std::string> args) : m_args(std::move(args)) {}

CommandLineRequest CommandLineReader::Read() {
    CommandLineRequest request;
    // Both fields are reset so that a second call reads the same arguments from the start again.
    m_next = 0;
    m_operandsOnly = false;
    // The cursor has already passed the argument when ReadArgument runs, so TakeValue finds an
    // option's value at m_next. In "--help --bogus" the second argument is not looked at.
    while (m_next < m_args.size() && request.action == CommandLineRequest::Action::Run)
        ReadArgument(m_args[m_next++], request);
    return request;
}

void CommandLineReader::ReadArgument(const std::string& argument, CommandLineRequest& request) {
    if (m_operandsOnly) {
        ReadOperand(argument, request);
    } else if (argument == "--") {
        // Only the first "--" gets here; a second one meets the test above and is taken as a file
        // name.
        m_operandsOnly = true;
    } else if (argument.size() > 2 && argument.starts_with("--")) {
        const std::size_t equals = argument.find('=');
        // In "--seed=7" equals is 6, so the name is the 4 characters from index 2 and the value is
        // "7". Without '=' equals is npos, and npos - 2 is still longer than the rest, so substr
        // takes all of it.
        Option option{argument.substr(2, equals - 2), "", equals != std::string::npos};
        if (option.hasValue)
            option.value = argument.substr(equals + 1);
        ReadOption(std::move(option), request);
    } else if (argument == "-h") {
        ReadOption({"help", "", false}, request);
    } else if (argument.size() > 1 && argument.starts_with('-')) {
        // A single "-" fails the size test and counts as a file name. Short options cannot be
        // joined: "-hx" is refused.
        Refuse(request, "unknown option '" + argument + "'");
    } else {
        ReadOperand(argument, request);
    }
}

// The name is checked before the value, so "--foo=1" is reported as unknown and "--help=1" as
// taking no value.
void CommandLineReader::ReadOption(Option option, CommandLineRequest& request) {
    const bool takesValue = option.name == "seed";
    const bool known = takesValue || option.name == "help" || option.name == "version";
    if (!known)
        return Refuse(request, "unknown option '--" + option.name + "'");
    if (!takesValue && option.hasValue)
        return Refuse(request, "option '--" + option.name + "' takes no value");
    if (option.name == "help")
        request.action = CommandLineRequest::Action::ShowHelp;
    else if (option.name == "version")
        request.action = CommandLineRequest::Action::ShowVersion;
    else
        ReadSeed(std::move(option), request);
}

// A later "--seed" replaces an earlier one.
void CommandLineReader::ReadSeed(Option option, CommandLineRequest& request) {
    if (!TakeValue(option))
        return Refuse(request, "option '--seed' needs a number");
    const std::optional<std::uint32_t> seed = ParseSeed(option.value);
    if (!seed)
        return Refuse(request, "option '--seed' takes a whole number from 0 to 4294967295, not '" +
                                   option.value + "'");
    request.options.seed = seed;
}

void CommandLineReader::ReadOperand(const std::string& argument, CommandLineRequest& request) {
    if (!request.options.matchFile.empty())
        return Refuse(request, "unexpected argument '" + argument + "': one match at a time");
    request.options.matchFile = argument;
}

// The next argument is taken whatever it looks like: in "--seed --help" the value is "--help",
// which ParseSeed then refuses. "--seed=" already has a value, though an empty one, so the next
// argument is left alone.
bool CommandLineReader::TakeValue(Option& option) {
    if (option.hasValue)
        return true;
    if (m_next == m_args.size())
        return false;
    option.value = m_args[m_next++];
    option.hasValue = true;
    return true;
}

// The text is written once it is flushed: only then has every byte reached the file or the
// pipe. errno, cleared before, then holds the reason of the write that failed.
int CommandLineReader::Print(const std::string& text, std::ostream& out, std::ostream& err) {
    errno = 0;
    if (out << text << std::flush)
        return 0;
    // Copied before anything goes to err, because that output may change errno.
    const int error = errno;
    err << kProgram << ": cannot write standard output";
    // A stream can fail without a system error; the message then ends without a reason.
    if (error != 0)
        err << ": " << std::strerror(error);
    err << '\n';
    return kOutputError;
}

void CommandLineReader::Refuse(CommandLineRequest& request, std::string error) {
    // Leaving Run stops Read's loop, so the first mistake is the one reported.
    request.action = CommandLineRequest::Action::Refuse;
    request.error = std::move(error);
}

int CommandLineReader::Answer(const CommandLineRequest& request, std::ostream& out,
                              std::ostream& err) {
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
        return Print(kHelp, out, err);
    case CommandLineRequest::Action::ShowVersion:
        return Print(std::string(kProgram) + ' ' + KAZURO_VERSION + '\n', out, err);
    case CommandLineRequest::Action::Refuse:
        err << kProgram << ": " << request.error << "\nTry '" << kProgram
            << " --help' for more information.\n";
        return kUsageError;
    case CommandLineRequest::Action::Run:
        break;
    }
    assert(!"a request to run has nothing to answer");
    return 0;
}
