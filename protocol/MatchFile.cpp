// Reads a match file by playing its lines once through the protocol, and writes one; both through
// one description of the lines a match file holds.
#include "MatchFile.h"

#include "CEngine.h"
#include "CTrayKeeper.h"
#include "CommandLine.h"

#include <array>
#include <cassert>
#include <initializer_list>
#include <optional>
#include <span>

namespace {

// The lines of a match file, each a command of the protocol, and the numbers each takes; a
// line that deals takes the deal's nine seeds after its own numbers.
enum class Line { NewMatch, NextRound, Reset, Place, Undo, Hint };
struct LineForm {
    Line line;
    std::string_view name;
    std::size_t numbers;
    bool deals;
};
constexpr LineForm kLineForms[] = {
    {Line::NewMatch, "new_match", 2, true}, {Line::NextRound, "next_round", 0, true},
    {Line::Reset, "reset", 0, true},        {Line::Place, "place", 3, false},
    {Line::Undo, "undo", 0, false},         {Line::Hint, "think", 1, false},
};
// A hint's record is a search, which changes nothing; it names the classic top level, as files
// always have, though the hint shows Master's choice: the line only marks that a hint was shown.
constexpr int kHintLevel = kMaxLevel;

// The file a match belongs to is named on the line after the format line, in a comment the
// protocol skips: its bytes outside printable ASCII, and its percent signs, as %XX.
constexpr std::string_view kFileComment = "# file ";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

std::string FileComment(const std::string& file) {
    std::string line(kFileComment);
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 0x7f && c != '%') {
            line += c;
        } else {
            line += '%';
            line += kHexDigits[byte >> 4];
            line += kHexDigits[byte & 0xf];
        }
    }
    return line + '\n';
}

// The file the comment names: nothing unless it is written as FileComment writes it and names
// an absolute path.
std::optional<std::string> NamedFile(std::string_view line) {
    if (!line.starts_with(kFileComment))
        return std::nullopt;
    std::string file;
    for (std::size_t i = kFileComment.size(); i < line.size(); ++i) {
        if (line[i] != '%') {
            file += line[i];
            continue;
        }
        const std::size_t high =
            i + 1 < line.size() ? kHexDigits.find(line[i + 1]) : std::string::npos;
        const std::size_t low =
            i + 2 < line.size() ? kHexDigits.find(line[i + 2]) : std::string::npos;
        if (high == std::string_view::npos || low == std::string_view::npos)
            return std::nullopt;
        file += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (!file.starts_with('/') || FileComment(file) != std::string(line) + '\n')
        return std::nullopt;
    return file;
}

const LineForm& FormOf(Line line) {
    const LineForm& form = kLineForms[static_cast<std::size_t>(line)];
    assert(form.line == line && "the forms stand in the order of the lines");
    return form;
}

const LineForm* FindForm(const std::string& name) {
    for (const LineForm& form : kLineForms)
        if (form.name == name)
            return &form;
    return nullptr;
}

// The line as the file holds it: its name, its numbers, and the seeds of a line that deals.
std::string Written(Line line, std::initializer_list<int> numbers,
                    std::span<const int> seeds = {}) {
    const LineForm& form = FormOf(line);
    assert(numbers.size() == form.numbers && seeds.size() == (form.deals ? kSeedCount : 0));
    std::string text(form.name);
    for (int number : numbers)
        text += ' ' + std::to_string(number);
    for (int seed : seeds)
        text += ' ' + std::to_string(seed);
    return text + '\n';
}

// The hint's record, without its line feed.
std::string HintRecord() {
    std::string line = Written(Line::Hint, {kHintLevel});
    line.pop_back();
    return line;
}

MatchFileError Problem(MatchProblem problem, const std::string& command = {}) {
    MatchFileError error;
    error.problem = problem;
    error.command = Printable(command);
    return error;
}

// What is wrong with the command's place in a match file, if anything. Its arguments are the
// protocol's to judge, except that a file names every deal's seeds, so that it replays the same
// deals, and records a hint in one way only.
std::optional<MatchFileError> MisplacedCommand(const CommandLine& command, bool begun) {
    const LineForm* form = FindForm(command.name);
    if (!form)
        return Problem(MatchProblem::NotACommand, command.name);
    if (!begun && form->line != Line::NewMatch)
        return Problem(MatchProblem::NewMatchNotFirst, command.name);
    if (begun && form->line == Line::NewMatch)
        return Problem(MatchProblem::SecondMatch, command.name);
    if (form->deals && command.args.size() == form->numbers)
        return Problem(MatchProblem::SeedsMissing, command.name);
    if (form->line == Line::Hint &&
        (command.args.size() != 1 || command.name + ' ' + command.args[0] != HintRecord())) {
        MatchFileError error = Problem(MatchProblem::OtherHint, command.name);
        error.text = HintRecord();
        return error;
    }
    return std::nullopt;
}

MatchFileError FormatProblem(std::string_view line) {
    if (!line.starts_with(kMatchFileFamily))
        return Problem(MatchProblem::NotAMatchFile);
    MatchFileError error = Problem(MatchProblem::OtherFormat);
    error.text = Printable(std::string(line.substr(kMatchFileFamily.size())));
    return error;
}

// Why the square refuses the number, as the board stands before the line.
MatchFileError SquareRefusal(const CGame& game, const CommandFailure& failure) {
    MatchFileError error = Problem(MatchProblem::OutsideBounds, failure.command);
    error.move = failure.move;
    const CCell& square = *game.Cell(failure.move.col, failure.move.row);
    if (!square.IsEmpty()) {
        error.problem =
            square.m_number == 0 ? MatchProblem::SquareBlocked : MatchProblem::SquareTaken;
        error.held = square.m_number;
    } else if (square.m_lower == 0 && square.m_upper == 0) {
        error.problem = MatchProblem::SquareOpen;
    } else {
        // Its bounds are numbers on the board, or the ends beyond every tile.
        error.low = square.m_lower + 1;
        error.high = square.m_upper - 1;
    }
    return error;
}

// The protocol's refusal of a line, in the terms of the file the line stands in.
MatchFileError CommandProblem(const CGame& game, const LineForm& form,
                              const CommandFailure& failure) {
    using Kind = CommandFailure::Kind;
    const auto named = [&failure](MatchProblem problem) {
        return Problem(problem, failure.command);
    };
    switch (failure.kind) {
    case Kind::UnknownCommand:
        return named(MatchProblem::NotACommand);
    case Kind::ArgumentCount: {
        MatchFileError error = named(MatchProblem::ArgumentCount);
        error.expected = form.numbers + (form.deals ? kSeedCount : 0);
        error.given = failure.given;
        return error;
    }
    case Kind::NotANumber:
    case Kind::OutOfRange: {
        MatchFileError error = named(failure.kind == Kind::NotANumber ? MatchProblem::NotANumber
                                                                      : MatchProblem::OutOfRange);
        error.argument = failure.argument;
        error.seed = failure.seed;
        error.text = Printable(failure.text);
        if (failure.kind == Kind::OutOfRange) {
            error.low = failure.low;
            error.high = failure.high;
        }
        return error;
    }
    case Kind::SeedGivenTwice:
    case Kind::NotInTray: {
        const bool seed = failure.kind == Kind::SeedGivenTwice;
        const bool onTile = failure.move.number >= 1 && failure.move.number < kEndMark;
        MatchFileError error = named(seed     ? MatchProblem::SeedGivenTwice
                                     : onTile ? MatchProblem::NumberOnBoard
                                              : MatchProblem::NoSuchNumber);
        error.move = failure.move;
        return error;
    }
    case Kind::NoMatch:
        return named(MatchProblem::NewMatchNotFirst);
    case Kind::BoardFull:
        return named(MatchProblem::BoardFull);
    case Kind::RoundInPlay:
        return named(MatchProblem::RoundInPlay);
    case Kind::MatchOver:
        return named(MatchProblem::MatchOver);
    case Kind::LevelNeeded: {
        MatchFileError error = named(MatchProblem::OtherHint);
        error.text = HintRecord();
        return error;
    }
    case Kind::OffBoard: {
        MatchFileError error = named(MatchProblem::OffBoard);
        error.move = failure.move;
        return error;
    }
    case Kind::Refused:
        return SquareRefusal(game, failure);
    case Kind::NothingToUndo:
        return named(MatchProblem::NothingToUndo);
    }
    return named(MatchProblem::NotACommand);
}

MatchFileError AtLine(int line, MatchFileError error) {
    error.line = line;
    return error;
}

// Takes the next line off text: without its line feed and one carriage return before it.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// The computer is deterministic: a place line for its side, in a round in play, must be the
// move it chooses there. Any other line is no move of the computer's.
bool IsTheComputersOwnMove(CGame& game, const CommandLine& command) {
    if (command.name != FormOf(Line::Place).name || command.args.size() != 3 ||
        !game.IsMatchRunning() || game.IsBoardFull() || !game.IsComputerTurn())
        return true;
    Move move;
    // A line whose numbers are not numbers is refused by the protocol right after.
    if (!ParseNumber(command.args[0], move.col) || !ParseNumber(command.args[1], move.row) ||
        !ParseNumber(command.args[2], move.number))
        return true;
    return game.ChooseMove(game.Level()) == move;
}

// Every round of the match with its moves, the moves Redo would put back after the last
// round's own.
std::vector<RoundRecord> MatchRecord(const CGame& game) {
    std::vector<RoundRecord> rounds = game.PlayedRounds();
    rounds.push_back(game.CurrentRound());
    const std::vector<Move> redo = game.RedoMoves();
    rounds.back().moves.insert(rounds.back().moves.end(), redo.begin(), redo.end());
    return rounds;
}

} // namespace

std::variant<MatchRead, MatchFileError> ReadMatchFile(std::string_view bytes, unsigned matchSeed) {
    if (bytes.size() > kMaxMatchFileBytes) {
        MatchFileError error = Problem(MatchProblem::TooLarge);
        error.limit = kMaxMatchFileBytes;
        return error;
    }
    if (bytes.empty())
        return Problem(MatchProblem::Empty);
    std::string_view rest = bytes;
    if (const std::string_view first = NextLine(rest); first != kMatchFileFormat)
        return AtLine(1, FormatProblem(first));

    // The lines make a match of their own in the program's one tray, which keeps the numbers of
    // the match on the board until the file's match is whole.
    CTrayKeeper keeper;
    MatchRead read{std::make_unique<CGame>(), false};
    std::string_view after = rest;
    if (auto named = NamedFile(NextLine(after)))
        read.file = std::move(*named);
    CEngine engine(*read.game, [matchSeed] { return matchSeed; });
    bool begun = false;
    for (int number = 2; !rest.empty(); ++number) {
        const std::string_view line = NextLine(rest);
        if (line.size() > kMaxLineLength) {
            MatchFileError error = Problem(MatchProblem::LineTooLong);
            error.limit = kMaxLineLength;
            return AtLine(number, std::move(error));
        }
        CommandLine command;
        if (!SplitLine(std::string(line), command))
            continue;
        if (auto problem = MisplacedCommand(command, begun))
            return AtLine(number, std::move(*problem));
        if (!IsTheComputersOwnMove(*read.game, command))
            read.helped = true;
        const CEngine::Response response = engine.Run(command);
        if (const auto* failure = std::get_if<CommandFailure>(&response))
            return AtLine(number, CommandProblem(*read.game, *FindForm(command.name), *failure));
        if (command.name == FormOf(Line::Hint).name)
            read.helped = true;
        begun = true;
    }
    if (!begun)
        return Problem(MatchProblem::HoldsNoMatch);
    keeper.Release();
    return read;
}

std::string WriteMatchFile(const CGame& game, bool helped, const std::string& file) {
    assert(game.IsMatchRunning());
    std::string text = std::string(kMatchFileFormat) + '\n';
    if (!file.empty())
        text += FileComment(file);
    const std::vector<RoundRecord> rounds = MatchRecord(game);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (i == 0) {
            text += Written(Line::NewMatch, {game.Level(), game.Rounds()}, rounds[i].seeds);
            if (helped)
                text += Written(Line::Hint, {kHintLevel});
        } else {
            text += Written(Line::NextRound, {}, rounds[i].seeds);
        }
        for (const Move& move : rounds[i].moves)
            text += Written(Line::Place, {move.col, move.row, move.number});
    }
    // Taking the moves back again leaves them for Redo, as they were.
    for (int i = 0; i < game.RedoSteps(); ++i)
        text += Written(Line::Undo, {});
    return text;
}
