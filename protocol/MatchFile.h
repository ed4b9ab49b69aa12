// Matches kept in files: scripts of the protocol's commands that make a match, under a format line.
#pragma once

#include "CGame.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

// The first line of every match file: a comment naming the format and its version.
inline constexpr std::string_view kMatchFileFormat = "# kazuro match 1";
// Far more than any match needs (a whole match with every redo is under 2 KB), so that a file
// that is not a match is refused before its lines are played.
inline constexpr std::size_t kMaxMatchFileBytes = 16 * 1024;

// A match read from a file, every line of it accepted by the rules.
struct MatchRead {
    std::unique_ptr<CGame> game;
    // A hint was shown in the match, or side 1 did not play the computer's own moves: such a
    // match earns no result box.
    bool helped = false;
};

struct MatchFileError {
    // The line that is wrong, counted from 1; 0 when the file as a whole is.
    int line = 0;
    std::string message;
};

// The match the bytes hold, or what is wrong with them. The lines are played once, onto a
// match of their own whose later deals draw from matchSeed. The tray is one for the whole
// program: after a match is read it holds that match's numbers, and after a refusal it (and
// the held number) are as they were.
std::variant<MatchRead, MatchFileError> ReadMatchFile(std::string_view bytes, unsigned matchSeed);

// The match as a script: each round's deal with the moves that stand, then the moves Redo
// would put back, placed and taken back again. helped writes the hint's record.
std::string WriteMatchFile(const CGame& game, bool helped);
