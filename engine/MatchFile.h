// Matches kept in files: scripts of engine commands that replay a match, under a format line.
#pragma once

#include "CGame.h"
#include "CommandLine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The first line of every match file: a comment naming the format and its version.
inline constexpr std::string_view kMatchFileFormat = "# kazuro match 1";
// Far more than any match needs (a whole match with every redo is under 2 KB), so that a file
// that is not a match is refused before its lines are played.
inline constexpr std::size_t kMaxMatchFileBytes = 16 * 1024;
// The script's record that a hint was shown: the level-4 choice, which changes nothing.
inline constexpr std::string_view kHintCommand = "think 4";

// A match read from a file, every line of it accepted by the rules.
struct MatchScript {
    // The commands that make the match, in order: new_match first, then next_round, reset,
    // place and undo.
    std::vector<CommandLine> commands;
    // A hint was shown in the match, or side 1 did not play the computer's own moves: such a
    // match earns no result box.
    bool helped = false;
};

struct MatchFileError {
    // The line that is wrong, counted from 1; 0 when the file as a whole is.
    int line = 0;
    std::string message;
};

// The match the bytes hold, or what is wrong with them. It depends on the bytes alone and
// leaves the tray and every match as they were.
std::variant<MatchScript, MatchFileError> ParseMatchFile(std::string_view bytes);

// Plays a script from ParseMatchFile onto game; later deals of the match draw from matchSeed.
void ReplayMatch(const MatchScript& script, CGame& game, unsigned matchSeed);

// The match as a script: each round's deal with the moves that stand, then the moves Redo
// would put back, placed and taken back again. helped writes the hint's record.
std::string WriteMatchFile(const CGame& game, bool helped);
