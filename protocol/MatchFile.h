// Matches kept in files: scripts of the protocol's commands that make a match, under a format line.
#pragma once

#include "CGame.h"
#include "CommandFailure.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

// The first line of every match file: a comment naming the format and its version.
inline constexpr std::string_view kMatchFileFamily = "# kazuro match ";
inline constexpr std::string_view kMatchFileVersion = "1";
inline constexpr std::string_view kMatchFileFormat = "# kazuro match 1";
static_assert(kMatchFileFormat.substr(0, kMatchFileFamily.size()) == kMatchFileFamily &&
              kMatchFileFormat.substr(kMatchFileFamily.size()) == kMatchFileVersion);
// Far more than any match needs (a whole match with every redo is under 2 KB), so that a file
// that is not a match is refused before its lines are played.
inline constexpr std::size_t kMaxMatchFileBytes = 16 * 1024;

// A match read from a file, every line of it accepted by the rules.
struct MatchRead {
    std::unique_ptr<CGame> game;
    // A hint was shown in the match, or side 1 did not play the computer's own moves: such a
    // match earns no result box.
    bool helped = false;
    // The file the match belongs to, when the file names one, as a kept match does.
    std::string file = {};
};

// Why bytes hold no match, as values that the program words in the person's language. What
// each problem names is given beside it.
enum class MatchProblem {
    // The file as a whole.
    TooLarge, // limit, in bytes
    Empty,
    HoldsNoMatch,
    // Its first line.
    OtherFormat, // text: the file's version of the format
    NotAMatchFile,
    // One of its lines.
    LineTooLong,      // limit, in bytes
    NotACommand,      // command
    NewMatchNotFirst, // command: the one that stands first
    SecondMatch,      // command
    ArgumentCount,    // command; expected and given: how many numbers it takes, and has
    SeedsMissing,     // command
    OtherHint,        // command; text: the one line that records a hint
    NotANumber,       // command; argument (a seed by its place); text
    OutOfRange,       // command; argument; low to high; text
    SeedGivenTwice,   // command; move.number
    RoundInPlay,      // command
    MatchOver,        // command
    BoardFull,        // command
    OffBoard,         // command; move.col, move.row
    NoSuchNumber,     // command; move.number, which no tile of the game shows
    NumberOnBoard,    // command; move.number
    // The square refuses the number: move; for SquareTaken, held is the number on it, and for
    // OutsideBounds, low to high are the numbers it takes.
    SquareTaken,
    SquareBlocked,
    SquareOpen,
    OutsideBounds,
    NothingToUndo, // command
};

struct MatchFileError {
    // The line that is wrong, counted from 1; 0 when the file as a whole is.
    int line = 0;
    MatchProblem problem = MatchProblem::NotAMatchFile;
    // The line's command and a text of the file, each as a message may show it.
    std::string command = {};
    std::string text = {};
    Argument argument = Argument::Level;
    int seed = 0;
    int low = 0;
    int high = 0;
    std::size_t expected = 0;
    std::size_t given = 0;
    std::size_t limit = 0;
    Move move = {};
    int held = 0;
    friend bool operator==(const MatchFileError&, const MatchFileError&) = default;
};

// The match the bytes hold, or what is wrong with them. The lines are played once, onto a
// match of their own whose later deals draw from matchSeed. The tray is one for the whole
// program: after a match is read it holds that match's numbers, and after a refusal it (and
// the held number) are as they were.
std::variant<MatchRead, MatchFileError> ReadMatchFile(std::string_view bytes, unsigned matchSeed);

// The match as a script: each round's deal with the moves that stand, then the moves Redo
// would put back, placed and taken back again. helped writes the hint's record; a file, when
// one is given, is named as the one the match belongs to (an absolute path).
std::string WriteMatchFile(const CGame& game, bool helped, const std::string& file = {});
