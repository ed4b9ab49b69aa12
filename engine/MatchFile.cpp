// Reads a match file by playing each of its lines through the engine, and writes one.
#include "MatchFile.h"

#include "CEngine.h"
#include "CTrayKeeper.h"

#include <cassert>
#include <sstream>

namespace {

// The commands a match file may hold, and how many arguments each takes with its seeds.
struct FileCommand {
    std::string_view name;
    std::size_t arguments;
    bool deals;
};
constexpr FileCommand kFileCommands[] = {
    {"new_match", 2 + kSeedCount, true},
    {"next_round", kSeedCount, true},
    {"reset", kSeedCount, true},
    {"place", 3, false},
    {"undo", 0, false},
    {"think", 1, false},
};

const FileCommand* FindFileCommand(const std::string& name) {
    for (const FileCommand& command : kFileCommands)
        if (command.name == name)
            return &command;
    return nullptr;
}

// What is wrong with the command's place in a match file; empty when nothing is. Its
// arguments are the engine's to judge, except that a file names every deal's seeds, so that
// it replays the same deals.
std::string MisplacedCommand(const CommandLine& command, bool begun) {
    const FileCommand* known = FindFileCommand(command.name);
    if (!known)
        return Printable(command.name) + " is not a command of a match file";
    if (!begun && command.name != "new_match")
        return "the match must begin with new_match, not " + command.name;
    if (begun && command.name == "new_match")
        return "new_match: a match file holds one match, begun on its first command";
    if (known->deals && command.args.size() + kSeedCount == known->arguments)
        return command.name + ": the deal's nine seeds are missing";
    if (command.name == "think" &&
        (command.args.size() != 1 || "think " + command.args[0] != kHintCommand))
        return "think: a match file records a hint as " + std::string(kHintCommand);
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

// Every round of the match with its moves, the moves Redo would put back after the last
// round's own.
std::vector<RoundRecord> MatchRecord(const CGame& game) {
    std::vector<RoundRecord> rounds = game.PlayedRounds();
    rounds.push_back(game.CurrentRound());
    const std::vector<Move> redo = game.RedoMoves();
    rounds.back().moves.insert(rounds.back().moves.end(), redo.begin(), redo.end());
    return rounds;
}

// The computer is deterministic: in every position where it was to move, its move must be
// the one it chooses there.
bool ComputerPlayedItsOwnMoves(const CGame& game) {
    if (game.Level() == kTwoPersons)
        return true;
    const CTrayKeeper keeper;
    CGame replay;
    replay.NewMatch(game.Level(), game.Rounds(), 0);
    for (const RoundRecord& round : MatchRecord(game)) {
        replay.NextRound();
        replay.GiveSeeds(round.seeds);
        replay.StartRound();
        for (const Move& move : round.moves) {
            if (replay.IsComputerTurn() && replay.ChooseMove(game.Level()) != move)
                return false;
            const bool placed = replay.PlaceOn(move);
            assert(placed && "the record holds only moves the rules accepted");
            (void)placed;
        }
    }
    return true;
}

} // namespace

std::variant<MatchScript, MatchFileError> ParseMatchFile(std::string_view bytes) {
    if (bytes.size() > kMaxMatchFileBytes)
        return MatchFileError{0, "the file is larger than a match file can be (" +
                                     std::to_string(kMaxMatchFileBytes / 1024) + " KB)"};
    if (bytes.empty())
        return MatchFileError{0, "the file is empty"};
    std::string_view rest = bytes;
    if (const std::string_view first = NextLine(rest); first != kMatchFileFormat)
        return MatchFileError{1, FormatProblem(first)};

    // The lines are played on a match of their own; the tray is the program's, so it is kept.
    const CTrayKeeper keeper;
    CGame game;
    CEngine engine(game, [] { return 0u; });
    MatchScript script;
    for (int number = 2; !rest.empty(); ++number) {
        const std::string_view line = NextLine(rest);
        if (line.size() > kMaxLineLength)
            return MatchFileError{number, "the line is longer than " +
                                              std::to_string(kMaxLineLength) + " bytes"};
        CommandLine command;
        if (!SplitLine(std::string(line), command))
            continue;
        if (std::string problem = MisplacedCommand(command, !script.commands.empty());
            !problem.empty())
            return MatchFileError{number, std::move(problem)};
        const std::string response = engine.Execute(command);
        if (response.starts_with('?'))
            return MatchFileError{number, response.substr(2)};
        if (command.name == "think")
            script.helped = true;
        else
            script.commands.push_back(std::move(command));
    }
    if (script.commands.empty())
        return MatchFileError{0, "the file holds no match"};
    if (!ComputerPlayedItsOwnMoves(game))
        script.helped = true;
    return script;
}

void ReplayMatch(const MatchScript& script, CGame& game, unsigned matchSeed) {
    CEngine engine(game, [matchSeed] { return matchSeed; });
    for (const CommandLine& command : script.commands) {
        const std::string response = engine.Execute(command);
        assert(response.starts_with('=') && "the script was played through once when read");
        (void)response;
    }
}

std::string WriteMatchFile(const CGame& game, bool helped) {
    assert(game.IsMatchRunning());
    std::ostringstream out;
    out << kMatchFileFormat << '\n';
    const std::vector<RoundRecord> rounds = MatchRecord(game);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (i == 0)
            out << "new_match " << game.Level() << ' ' << game.Rounds();
        else
            out << "next_round";
        for (int seed : rounds[i].seeds)
            out << ' ' << seed;
        out << '\n';
        if (i == 0 && helped)
            out << kHintCommand << '\n';
        for (const Move& move : rounds[i].moves)
            out << "place " << move.col << ' ' << move.row << ' ' << move.number << '\n';
    }
    // Taking the moves back again leaves them for Redo, as they were.
    for (int i = 0; i < game.RedoSteps(); ++i)
        out << "undo\n";
    return out.str();
}
