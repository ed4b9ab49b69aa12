// Reading protocol lines: bounded line input, tokens, and the protocol's numbers.
#pragma once

#include <istream>
#include <string>
#include <vector>

// Lines longer than this are refused whole; the rest of such a line is read and dropped.
inline constexpr std::size_t kMaxLineLength = 4096;

enum class LineRead { Line, TooLong, End };

// Reads one line without its line feed and without one closing carriage return.
LineRead ReadLine(std::istream& in, std::string& line);

struct CommandLine {
    std::string name;
    std::vector<std::string> args;
};

// Splits on spaces and tabs; false for a blank line or a comment, which get no response.
bool SplitLine(const std::string& line, CommandLine& command);

// An optional sign and decimal digits whose value fits a signed 32-bit integer.
bool ParseNumber(const std::string& token, int& value);

// The token as it may appear in a message: bytes outside printable ASCII as \xNN,
// and at most a few dozen characters of it.
std::string Printable(const std::string& token);
