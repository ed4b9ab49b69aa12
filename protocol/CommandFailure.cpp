// The engine's English answers for the commands it refuses.
#include "CommandFailure.h"

#include "CommandLine.h"
#include "MatchLimits.h"

namespace {

// The argument as the protocol's documentation names it.
std::string Label(const CommandFailure& failure) {
    switch (failure.argument) {
    case Argument::Level:
        return "LEVEL";
    case Argument::Rounds:
        return "ROUNDS";
    case Argument::Seed:
        // All seeds share one enumerator, so the place tells them apart: the third reads S3.
        return "S" + std::to_string(failure.seed);
    case Argument::Column:
        return "COL";
    case Argument::Row:
        return "ROW";
    case Argument::Number:
        return "NUMBER";
    case Argument::X:
        return "X";
    case Argument::Y:
        return "Y";
    }
    // No default case above, so a compiler can warn when a new enumerator is left out; only a
    // value outside the enumerators gets here.
    return {};
}

// Words the part after the command's name. Each kind reads only the fields that belong to it, so
// whoever builds the failure must have filled those; the rest may hold their defaults.
std::string Reason(const CommandFailure& failure) {
    using Kind = CommandFailure::Kind;
    switch (failure.kind) {
    case Kind::UnknownCommand:
        // ProtocolAnswer words this kind itself before calling here; the case keeps the switch
        // complete.
        return {};
    case Kind::ArgumentCount:
        return "expected " + failure.expected + ", got " + std::to_string(failure.given) +
               (failure.given == 1 ? " argument" : " arguments");
    case Kind::NotANumber:
        // The text may hold any bytes, so Printable escapes and shortens it.
        return Label(failure) + " is not a number: " + Printable(failure.text);
    case Kind::OutOfRange:
        return Label(failure) + " must be " + std::to_string(failure.low) + " to " +
               std::to_string(failure.high) + ", got " + failure.text;
    case Kind::SeedGivenTwice:
        return "seed " + std::to_string(failure.move.number) + " is given twice";
    case Kind::NoMatch:
        return "no match has been set up";
    case Kind::BoardFull:
        return "the board is full";
    case Kind::RoundInPlay:
        return "the round is still in play";
    case Kind::MatchOver:
        return "the match is over";
    case Kind::LevelNeeded:
        return "the match is between two persons; give LEVEL " + std::to_string(kMinLevel) +
               " to " + std::to_string(kMasterLevel);
    case Kind::OffBoard:
        return "square " + std::to_string(failure.move.col) + " " +
               std::to_string(failure.move.row) + " is off the board";
    case Kind::NotInTray:
        return std::to_string(failure.move.number) + " is not in the tray";
    case Kind::Refused:
        return "refused";
    case Kind::NothingToUndo:
        return "nothing can be undone";
    }
    return {};
}

} // namespace

std::string ProtocolAnswer(const CommandFailure& failure) {
    // An unknown name is arbitrary input, so it is escaped, and there is no reason to add after
    // it.
    if (failure.kind == CommandFailure::Kind::UnknownCommand)
        return "? unknown command: " + Printable(failure.command);
    // For example "? place: 7 is not in the tray".
    return "? " + failure.command + ": " + Reason(failure);
}
