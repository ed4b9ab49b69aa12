// Words the match files' problems from the string table, with the values each names.
#include "MatchProblemText.h"

#include "StringIds.h"
#include "StringTable.h"

namespace {

// A template, so that each field reaches the std::to_string overload for its own type and no call
// site has to convert it first.
template <typename Number> std::string N(Number value) {
    return std::to_string(value);
}

// Only NotANumber and OutOfRange ask for this name. The switch has no default label, so a compiler
// that warns about unhandled enumerators can point here when Argument grows.
std::string ArgumentText(const MatchFileError& error) {
    switch (error.argument) {
    case Argument::Level:
        return LoadString(IDS_ARGUMENT_LEVEL);
    case Argument::Rounds:
        return LoadString(IDS_ARGUMENT_ROUNDS);
    case Argument::Seed:
        // A seed's name carries its own value from error.seed, while the other arguments are named
        // by fixed text alone.
        return FormatString(IDS_ARGUMENT_SEED, {N(error.seed)});
    case Argument::Column:
        return LoadString(IDS_ARGUMENT_COLUMN);
    case Argument::Row:
        return LoadString(IDS_ARGUMENT_ROW);
    case Argument::Number:
        return LoadString(IDS_ARGUMENT_NUMBER);
    case Argument::X:
        return LoadString(IDS_ARGUMENT_X);
    case Argument::Y:
        return LoadString(IDS_ARGUMENT_Y);
    }
    // Reached only by a value outside the cases above; the sentence around it then gets an empty
    // name.
    return {};
}

// Each case passes its values in the order its string takes them, so a change to a list here must
// go together with the text in the string table.
std::string Reason(const MatchFileError& e) {
    const std::string& command = e.command;
    // These texts are built before the switch whatever the problem is; they mean something only in
    // the cases that pass them on.
    const std::string number = N(e.move.number);
    // A square as a person counts its row and column: from 1.
    const std::string row = N(e.move.row + 1);
    // Column 0 becomes "1" and column 8 becomes "9".
    const std::string column = N(e.move.col + 1);
    switch (e.problem) {
    case MatchProblem::TooLarge:
        // The limit is told in units of 1024, rounded down by integer division: 65536 gives 64.
        // LineTooLong below passes its limit undivided.
        return FormatString(IDS_MATCH_TOO_LARGE, {N(e.limit / 1024)});
    case MatchProblem::Empty:
        return LoadString(IDS_MATCH_EMPTY);
    case MatchProblem::HoldsNoMatch:
        return LoadString(IDS_MATCH_HOLDS_NONE);
    case MatchProblem::OtherFormat:
        return FormatString(IDS_MATCH_OTHER_FORMAT, {e.text, std::string(kMatchFileVersion)});
    case MatchProblem::NotAMatchFile:
        return LoadString(IDS_MATCH_NOT_A_MATCH_FILE);
    case MatchProblem::LineTooLong:
        return FormatString(IDS_MATCH_LINE_TOO_LONG, {N(e.limit)});
    case MatchProblem::NotACommand:
        return FormatString(IDS_MATCH_NOT_A_COMMAND, {command});
    case MatchProblem::NewMatchNotFirst:
        return FormatString(IDS_MATCH_NEW_MATCH_NOT_FIRST, {command});
    case MatchProblem::SecondMatch:
        return FormatString(IDS_MATCH_SECOND_MATCH, {command});
    case MatchProblem::ArgumentCount:
        return FormatString(IDS_MATCH_ARGUMENT_COUNT, {command, N(e.expected), N(e.given)});
    case MatchProblem::SeedsMissing:
        return FormatString(IDS_MATCH_SEEDS_MISSING, {command});
    case MatchProblem::OtherHint:
        return FormatString(IDS_MATCH_OTHER_HINT, {command, e.text});
    case MatchProblem::NotANumber:
        return FormatString(IDS_MATCH_NOT_A_NUMBER, {command, ArgumentText(e), e.text});
    case MatchProblem::OutOfRange:
        // The bounds are numbers and go through N, but the offending argument is passed as the
        // text the error holds.
        return FormatString(IDS_MATCH_OUT_OF_RANGE,
                            {command, ArgumentText(e), N(e.low), N(e.high), e.text});
    case MatchProblem::SeedGivenTwice:
        return FormatString(IDS_MATCH_SEED_TWICE, {command, number});
    case MatchProblem::RoundInPlay:
        return FormatString(IDS_MATCH_ROUND_IN_PLAY, {command});
    case MatchProblem::MatchOver:
        return FormatString(IDS_MATCH_OVER, {command});
    case MatchProblem::BoardFull:
        return FormatString(IDS_MATCH_BOARD_FULL, {command});
    case MatchProblem::OffBoard:
        return FormatString(IDS_MATCH_OFF_BOARD, {command, row, column});
    case MatchProblem::NoSuchNumber:
        return FormatString(IDS_MATCH_NO_SUCH_NUMBER, {command, number});
    case MatchProblem::NumberOnBoard:
        return FormatString(IDS_MATCH_NUMBER_ON_BOARD, {command, number});
    case MatchProblem::SquareTaken:
        return FormatString(IDS_MATCH_SQUARE_TAKEN, {command, number, row, column, N(e.held)});
    case MatchProblem::SquareBlocked:
        return FormatString(IDS_MATCH_SQUARE_BLOCKED, {command, number, row, column});
    case MatchProblem::SquareOpen:
        return FormatString(IDS_MATCH_SQUARE_OPEN, {command, number, row, column});
    case MatchProblem::OutsideBounds:
        // Here low and high bound the number for this square, not a command's argument as in
        // OutOfRange.
        return FormatString(IDS_MATCH_OUTSIDE_BOUNDS,
                            {command, number, row, column, N(e.low), N(e.high)});
    case MatchProblem::NothingToUndo:
        return FormatString(IDS_MATCH_NOTHING_TO_UNDO, {command});
    }
    return {};
}

} // namespace

std::string MatchProblemText(const MatchFileError& error) {
    const std::string reason = Reason(error);
    if (error.line == 0)
        return reason;
    // The finished reason becomes the second value of the outer sentence. The line number is used
    // as stored, with no 1 added as there is for rows and columns.
    return FormatString(IDS_MATCH_FILE_LINE, {N(error.line), reason});
}
