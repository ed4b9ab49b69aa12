// The program's command line: the seed, a saved match, help and version, and the refusals with
// their exit code.
#include "CommandLineReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>

namespace {

using Action = CommandLineRequest::Action;

// Takes the arguments without the program's own name: an empty list stands for a bare call. The
// reader lives for one call, so nothing carries over from one command line to the next.
CommandLineRequest Read(std::vector<std::string> args) {
    return CommandLineReader(std::move(args)).Read();
}

// Keeps the two output texts apart, so that a test can check not only what was written but also
// that the other stream stayed empty.
struct Answered {
    int code;
    std::string out;
    std::string err;
};

// Runs the reader's static Answer on string streams. The strings are taken only after the call has
// returned, so they hold everything it wrote.
Answered Answer(const CommandLineRequest& request) {
    std::ostringstream out, err;
    const int code = CommandLineReader::Answer(request, out, err);
    return {code, out.str(), err.str()};
}

// A test's name from its arguments: letters and digits kept, everything else an underscore.
template <typename Case> std::string NameOf(const testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts no spaces or punctuation in a parameter's name and wants each name once
    // per suite. "joined with equals" becomes "joined_with_equals"; two names that differ only in
    // punctuation would collide.
    std::string name = info.param.name;
    // The cast matters because std::isalnum is undefined for a negative char.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The seed is optional because 0 is a valid seed: nullopt means that none was given.
struct SeedCase {
    std::string name;
    std::vector<std::string> args;
    std::optional<std::uint32_t> seed;
};

class SeedOption : public testing::TestWithParam<SeedCase> {};

TEST_P(SeedOption, ARunKeepsTheSeedItWasGiven) {
    const CommandLineRequest request = Read(GetParam().args);
    EXPECT_EQ(request.action, Action::Run);
    EXPECT_EQ(request.options.seed, GetParam().seed);
    EXPECT_EQ(request.error, "");
}

// 4294967295 is 2^32 - 1, the largest value a std::uint32_t holds. A repeated option is no
// mistake: the later value replaces the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Runs, SeedOption,
    testing::Values(SeedCase{"no arguments", {}, std::nullopt},
                    SeedCase{"zero", {"--seed", "0"}, 0u},
                    SeedCase{"largest of 32 bits", {"--seed", "4294967295"}, 4294967295u},
                    SeedCase{"joined with equals", {"--seed=42"}, 42u},
                    SeedCase{"leading zeros", {"--seed", "007"}, 7u},
                    SeedCase{"last one given wins", {"--seed", "1", "--seed", "2"}, 2u}),
    NameOf<SeedCase>);

struct RefusalCase {
    std::string name;
    std::vector<std::string> args;
    std::string error;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

// The action is asserted first, since the rest holds only for a refusal. The error is checked
// twice: bare in the request, then between the "kazuro: " prefix and the hint that Answer adds.
TEST_P(Refusals, AMistakeIsNamedAndEndsTheRunWithCodeTwo) {
    const CommandLineRequest request = Read(GetParam().args);
    ASSERT_EQ(request.action, Action::Refuse);
    EXPECT_EQ(request.error, GetParam().error);
    const Answered answered = Answer(request);
    EXPECT_EQ(answered.code, 2);
    EXPECT_EQ(answered.out, "");
    EXPECT_EQ(answered.err,
              "kazuro: " + GetParam().error + "\nTry 'kazuro --help' for more information.\n");
}

// The common start of the range refusals. Each case appends the rejected value in quotes, so 12x
// gives "... to 4294967295, not '12x'".
const std::string kSeedRange = "option '--seed' takes a whole number from 0 to 4294967295, not ";

// "--seed" with nothing after it lacks its number, while "--seed=" has a value, the empty one, and
// so gets the range message. "-1" after "--seed" is likewise read as its value and not as an
// unknown option. 4294967296 is the first number past the range.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Refusals,
    testing::Values(
        RefusalCase{"unknown long option", {"--bogus"}, "unknown option '--bogus'"},
        RefusalCase{"unknown short option", {"-x"}, "unknown option '-x'"},
        RefusalCase{"unknown option after a good one",
                    {"--seed", "3", "--fast"},
                    "unknown option '--fast'"},
        RefusalCase{"two files",
                    {"one.kazuro", "two.kazuro"},
                    "unexpected argument 'two.kazuro': one match at a time"},
        RefusalCase{"seed without its number", {"--seed"}, "option '--seed' needs a number"},
        RefusalCase{"negative seed", {"--seed", "-1"}, kSeedRange + "'-1'"},
        RefusalCase{"seed with a plus sign", {"--seed", "+5"}, kSeedRange + "'+5'"},
        RefusalCase{"seed past 32 bits", {"--seed", "4294967296"}, kSeedRange + "'4294967296'"},
        RefusalCase{"seed with letters", {"--seed=12x"}, kSeedRange + "'12x'"},
        RefusalCase{"empty seed", {"--seed="}, kSeedRange + "''"},
        RefusalCase{"help with a value", {"--help=all"}, "option '--help' takes no value"},
        RefusalCase{"version with a value", {"--version=1"}, "option '--version' takes no value"}),
    NameOf<RefusalCase>);

// An empty file means that the command line named none.
struct FileCase {
    std::string name;
    std::vector<std::string> args;
    std::string file;
};

class FileArgument : public testing::TestWithParam<FileCase> {};

TEST_P(FileArgument, ARunKeepsTheMatchFileItWasGiven) {
    const CommandLineRequest request = Read(GetParam().args);
    EXPECT_EQ(request.action, Action::Run);
    EXPECT_EQ(request.options.matchFile, GetParam().file);
}

// A lone "-" counts as a file, not as an option. After "--" nothing is read as an option any more,
// so "--help" there is a file name and the action stays Run.
INSTANTIATE_TEST_SUITE_P(
    Runs, FileArgument,
    testing::Values(FileCase{"none", {"--seed", "4"}, ""},
                    FileCase{"a file", {"match.kazuro"}, "match.kazuro"},
                    FileCase{"a file after the seed", {"--seed", "4", "m.kazuro"}, "m.kazuro"},
                    FileCase{"a file before the seed", {"m.kazuro", "--seed=4"}, "m.kazuro"},
                    FileCase{"a dash alone is a file", {"-"}, "-"},
                    FileCase{"a file that starts with dashes after --", {"--", "--help"}, "--help"},
                    FileCase{"a file named -h after --", {"--", "-h"}, "-h"}),
    NameOf<FileCase>);

// Both spellings go through the same checks, and the streamed text tells which one failed. Errors
// must stay empty because help that was asked for is a success.
TEST(CommandLine, HelpAskedForLongOrShortNamesEveryOptionAndEndsWell) {
    for (const char* asked : {"--help", "-h"}) {
        const Answered answered = Answer(Read({asked}));
        EXPECT_EQ(answered.code, 0) << asked;
        EXPECT_EQ(answered.err, "") << asked;
        EXPECT_TRUE(answered.out.starts_with("Usage: kazuro [OPTION]... [FILE]\n")) << asked;
        // Looks for each entry anywhere in the text, so the order of the help is free. The two
        // spaces in "--  " make it match the bare "--" entry and not the start of a long option.
        for (const char* option : {"--seed N", "-h, --help", "--version", "--  ", "-platform"})
            EXPECT_NE(answered.out.find(option), std::string::npos) << asked << ": " << option;
    }
}

TEST(CommandLine, VersionTellsTheProgramAndItsVersionAndEndsWell) {
    const Answered answered = Answer(Read({"--version"}));
    EXPECT_EQ(answered.code, 0);
    // Compares with KAZURO_VERSION instead of a number written here, so that a new version does
    // not break the test.
    EXPECT_EQ(answered.out, std::string("kazuro ") + KAZURO_VERSION + "\n");
    EXPECT_EQ(answered.err, "");
}

// Standard output as a full disk or a pipe whose reader has gone makes it: every write fails,
// with the system's reason in errno.
class FailingOutput : public std::streambuf {
public:
    // Takes the errno value that each failed write is to leave behind.
    explicit FailingOutput(int error) : m_error(error) {}

protected:
    // The buffer never gets a put area, so each single character ends up here; returning eof
    // reports the failure to the stream.
    int_type overflow(int_type) override { return Fail(traits_type::eof()); }
    // Reports that none of the characters were taken, which makes a block write fail.
    std::streamsize xsputn(const char*, std::streamsize) override { return Fail(0); }
    // Makes a flush fail too, so that the error shows even if it is noticed only then.
    int sync() override { return Fail(-1); }

private:
    // A template because the three overrides signal failure with different types and values: eof,
    // 0 and -1. errno is set anew at each failure.
    template <typename T> T Fail(T result) {
        errno = m_error;
        return result;
    }
    int m_error;
};

TEST(CommandLine, HelpOrTheVersionThatCannotBeWrittenIsAnErrorWithCodeFour) {
    for (const char* option : {"--help", "--version"}) {
        // ENOSPC is the full disk, EPIPE the pipe whose reader has gone.
        for (const int error : {ENOSPC, EPIPE}) {
            // Buffer and stream are new for each round, since a stream that has failed stays
            // failed.
            FailingOutput failing(error);
            std::ostream out(&failing);
            std::ostringstream err;
            EXPECT_EQ(CommandLineReader::Answer(Read({option}), out, err),
                      CommandLineReader::kOutputError)
                << option;
            // The message must end in the text for this very errno, so the reason has to be picked
            // up before another call can change it.
            EXPECT_EQ(err.str(), std::string("kazuro: cannot write standard output: ") +
                                     std::strerror(error) + "\n")
                << option;
        }
    }
}

// The same two arguments in the other order give the other action: "--help --bogus" shows help,
// "--bogus --help" is refused.
TEST(CommandLine, TheFirstOfHelpVersionOrAMistakeDecides) {
    EXPECT_EQ(Read({"--help", "--bogus"}).action, Action::ShowHelp);
    EXPECT_EQ(Read({"-h", "--bogus"}).action, Action::ShowHelp);
    EXPECT_EQ(Read({"--version", "--help"}).action, Action::ShowVersion);
    EXPECT_EQ(Read({"--bogus", "--help"}).action, Action::Refuse);
    // A seed's value is taken whole, even when it looks like an option.
    EXPECT_EQ(Read({"--seed", "--help"}).error, kSeedRange + "'--help'");
}

} // namespace
