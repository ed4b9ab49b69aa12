// Reading protocol lines: bounded line input, tokens, and the protocol's numbers.
#include "CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// A carriage return is not blank: one inside a line stays part of its token.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::size_t kMaxShownToken = 40;

} // namespace

// Reads from the stream's buffer directly, which leaves the stream's state flags unset, so callers
// must watch for End rather than test the stream.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        // Tells an empty line from the end of input; a last line without a line feed still counts
        // as a line.
        any = true;
        if (c == '\n')
            break;
        // One byte beyond the limit is kept for a closing carriage return: 4096 characters and a
        // return pass, while 4097 characters are refused below.
        if (line.size() < kMaxLineLength + 1)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    if (!any)
        return LineRead::End;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (tooLong || line.size() > kMaxLineLength)
        return LineRead::TooLong;
    return LineRead::Line;
}

bool SplitLine(const std::string& line, CommandLine& command) {
    // Clears what an earlier line left, also when the result is false.
    command = CommandLine{};
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        // Blanks at the end of the line leave nothing here. Tokens are thus never empty, which the
        // look at the first character below relies on.
        if (i > start)
            tokens.push_back(line.substr(start, i - start));
    }
    if (tokens.empty() || tokens.front().front() == '#')
        return false;
    command.name = tokens.front();
    command.args.assign(tokens.begin() + 1, tokens.end());
    return true;
}

// On false, value keeps what it held. Leading zeros are accepted.
bool ParseNumber(const std::string& token, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    if (i == token.size())
        return false;
    // Accumulate in 64 bits and stop as soon as the value leaves the 32-bit range.
    std::int64_t magnitude = 0;
    // The negative side reaches one further: -2147483648 passes, 2147483648 does not. Widening
    // comes before the negation, which would overflow an int.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9')
            return false;
        magnitude = magnitude * 10 + (token[i] - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

std::string Printable(const std::string& token) {
    std::string shown;
    for (std::size_t i = 0; i < token.size() && i < kMaxShownToken; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        // The backslash is escaped too, so a typed \x41 can't pass for an escaped byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            shown.push_back(static_cast<char>(c));
        } else {
            // Four characters and the closing null: a tab becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    if (token.size() > kMaxShownToken)
        shown += "...";
    return shown;
}
