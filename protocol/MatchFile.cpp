// Reads a match file by playing its lines once through the protocol, and writes one; both through
// one description of the lines a match file holds.
#include "MatchFile.h"

#include "CEngine.h"
#include "CTrayKeeper.h"
#include "CommandLine.h"

#include <array>
#include <cassert>
#include <initializer_list>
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

// What is wrong with the command's place in a match file; empty when nothing is. Its
// arguments are the protocol's to judge, except that a file names every deal's seeds, so that
// it replays the same deals, and records a hint in one way only.
std::string MisplacedCommand(const CommandLine& command, bool begun) {
    const LineForm* form = FindForm(command.name);
    if (!form)
        return Printable(command.name) + " is not a command of a match file";
    if (!begun && form->line != Line::NewMatch)
        return "the match must begin with new_match, not " + command.name;
    if (begun && form->line == Line::NewMatch)
        return "new_match: a match file holds one match, begun on its first command";
    if (form->deals && command.args.size() == form->numbers)
        return command.name + ": the deal's nine seeds are missing";
    if (form->line == Line::Hint &&
        (command.args.size() != 1 || command.name + ' ' + command.args[0] != HintRecord()))
        return "think: a match file records a hint as " + HintRecord();
    return {};
}

std::string FormatProblem(std::string_view line) {
    constexpr std::string_view kFamily = "# kazuro match ";
    if (line.starts_with(kFamily))
        return "the file is in match format " +
               Printable(std::string(line.substr(kFamily.size()))) +
               ", which this Kazuro cannot read; it reads " +
               std::string(kMatchFileFormat.substr(kFamily.size()));
    return "this is not a Kazuro match file";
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
    if (bytes.size() > kMaxMatchFileBytes)
        return MatchFileError{0, "the file is larger than a match file can be (" +
                                     std::to_string(kMaxMatchFileBytes / 1024) + " KB)"};
    if (bytes.empty())
        return MatchFileError{0, "the file is empty"};
    std::string_view rest = bytes;
    if (const std::string_view first = NextLine(rest); first != kMatchFileFormat)
        return MatchFileError{1, FormatProblem(first)};

    // The lines make a match of their own in the program's one tray, which keeps the numbers of
    // the match on the board until the file's match is whole.
    CTrayKeeper keeper;
    MatchRead read{std::make_unique<CGame>(), false};
    CEngine engine(*read.game, [matchSeed] { return matchSeed; });
    bool begun = false;
    for (int number = 2; !rest.empty(); ++number) {
        const std::string_view line = NextLine(rest);
        if (line.size() > kMaxLineLength)
            return MatchFileError{number, "the line is longer than " +
                                              std::to_string(kMaxLineLength) + " bytes"};
        CommandLine command;
        if (!SplitLine(std::string(line), command))
            continue;
        if (std::string problem = MisplacedCommand(command, begun); !problem.empty())
            return MatchFileError{number, std::move(problem)};
        if (!IsTheComputersOwnMove(*read.game, command))
            read.helped = true;
        const std::string response = engine.Execute(command);
        if (response.starts_with('?'))
            return MatchFileError{number, response.substr(2)};
        if (command.name == FormOf(Line::Hint).name)
            read.helped = true;
        begun = true;
    }
    if (!begun)
        return MatchFileError{0, "the file holds no match"};
    keeper.Release();
    return read;
}

std::string WriteMatchFile(const CGame& game, bool helped) {
    assert(game.IsMatchRunning());
    std::string text = std::string(kMatchFileFormat) + '\n';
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
