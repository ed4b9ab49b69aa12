// The engine's protocol: one command a line, one response each, over a CGame.
#include "CEngine.h"

#include "Tray.h"

#include <array>
#include <cassert>
#include <limits>
#include <sstream>

namespace {

using Kind = CommandFailure::Kind;

// The command's name goes into the failure, so whoever words it can tell which command went wrong.
CommandFailure Failure(const CommandLine& command, Kind kind) {
    return {kind, command.name};
}

// Carries both the accepted count, worded for the reader, and the count actually given.
CommandFailure ArgumentCount(const CommandLine& command, const std::string& expected) {
    CommandFailure failure = Failure(command, Kind::ArgumentCount);
    failure.expected = expected;
    failure.given = command.args.size();
    return failure;
}

// A failure that names a number: a seed, or a number held for the tray.
CommandFailure AboutNumber(const CommandLine& command, Kind kind, int number) {
    CommandFailure failure = Failure(command, kind);
    failure.move.number = number;
    return failure;
}

// A failure that names a move: its square and the number held for it.
CommandFailure AboutMove(const CommandLine& command, Kind kind, const Move& move) {
    CommandFailure failure = Failure(command, kind);
    failure.move = move;
    return failure;
}

// One numeric argument, and the values it admits.
struct NumberArgument {
    Argument name;
    // The defaults admit every int. Place and Drop rely on this: their arguments can fail here
    // only as not a number, and they do their own checks afterwards.
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
};

// Reads args[first..first+count) as numbers in their ranges; the failure when one is not.
std::optional<CommandFailure> ReadNumbers(const CommandLine& command, std::size_t first,
                                          const NumberArgument* args, std::size_t count,
                                          int* values) {
    // Indexes command.args without a bounds test, so the caller must have checked the argument
    // count first. Reading stops at the first bad word; values before it are already written.
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& token = command.args[first + i];
        const bool number = ParseNumber(token, values[i]);
        if (number && values[i] >= args[i].low && values[i] <= args[i].high)
            continue;
        // A word that parsed but lies outside its limits is OutOfRange, one that did not parse is
        // NotANumber. The parse result is tested first, so values[i] is compared only when it was
        // read.
        CommandFailure failure = Failure(command, number ? Kind::OutOfRange : Kind::NotANumber);
        failure.argument = args[i].name;
        // Seeds are told apart by their place, counted from 1 among the seeds; 0 marks another
        // argument. For new_match, args[4] is read with first = 2 and i = 2, so it is reported as
        // seed 3.
        failure.seed = args[i].name == Argument::Seed ? static_cast<int>(i) + 1 : 0;
        failure.text = token;
        failure.low = args[i].low;
        failure.high = args[i].high;
        return failure;
    }
    return std::nullopt;
}

// Reads nine different seeds from args[first..]; none are given when there are no more args.
std::optional<CommandFailure> ReadSeeds(const CommandLine& command, std::size_t first, bool& given,
                                        std::array<int, kSeedCount>& seeds) {
    // CheckSeedArgumentCount must have run before this. One word past first is then proof that all
    // nine are there.
    given = command.args.size() > first;
    if (!given)
        return std::nullopt;
    static const NumberArgument kSeeds[kSeedCount] = {
        {Argument::Seed, 1, 25}, {Argument::Seed, 1, 25}, {Argument::Seed, 1, 25},
        {Argument::Seed, 1, 25}, {Argument::Seed, 1, 25}, {Argument::Seed, 1, 25},
        {Argument::Seed, 1, 25}, {Argument::Seed, 1, 25}, {Argument::Seed, 1, 25}};
    if (auto failure = ReadNumbers(command, first, kSeeds, kSeedCount, seeds.data()))
        return failure;
    // Compares each seed with those before it. For 4 9 4 ..., i = 2 meets j = 0, and the failure
    // names the number 4.
    for (int i = 0; i < kSeedCount; ++i)
        for (int j = 0; j < i; ++j)
            if (seeds[i] == seeds[j])
                return AboutNumber(command, Kind::SeedGivenTwice, seeds[i]);
    return std::nullopt;
}

// A command that takes `fixed` leading arguments and then either no seeds or nine.
std::optional<CommandFailure> CheckSeedArgumentCount(const CommandLine& command,
                                                     std::size_t fixed) {
    // With fixed = 2, only 2 or 11 words pass, and any other count is answered with "2 arguments
    // or 11 with seeds".
    const std::size_t n = command.args.size();
    if (n == fixed || n == fixed + kSeedCount)
        return std::nullopt;
    const std::string fixedPart =
        fixed == 0 ? "no arguments" : std::to_string(fixed) + " arguments";
    return ArgumentCount(command,
                         fixedPart + " or " + std::to_string(fixed + kSeedCount) + " with seeds");
}

// A drop's three numbers, after checking that there are exactly three.
std::optional<CommandFailure> ReadDropArguments(const CommandLine& command, const char* usage,
                                                const NumberArgument (&args)[3], int (&values)[3]) {
    // The count comes first because ReadNumbers would otherwise index past the end of a short
    // command.
    if (command.args.size() != 3)
        return ArgumentCount(command, usage);
    return ReadNumbers(command, 0, args, 3, values);
}

std::optional<CommandFailure> NoArguments(const CommandLine& command) {
    if (command.args.empty())
        return std::nullopt;
    return ArgumentCount(command, "no arguments");
}

// The number comes first here, although place takes it last: column 3, row 1, number 7 is answered
// as "= 7 3 1".
std::string Answer(const Move& move) {
    return "= " + std::to_string(move.number) + " " + std::to_string(move.col) + " " +
           std::to_string(move.row);
}

// Emptiness is settled before the number is looked at, so "*" means a square that is not empty yet
// holds number 0.
std::string SquareToken(const CCell* square) {
    if (!square || square->IsEmpty())
        return ".";
    return square->m_number == 0 ? "*" : std::to_string(square->m_number);
}

// Only a square whose number is 0 shows its limits, lower then upper: 3 and 9 give "3:9".
std::string BoundsToken(const CCell* square) {
    if (!square || square->m_number != 0)
        return "-";
    return std::to_string(square->m_lower) + ":" + std::to_string(square->m_upper);
}

// Each row starts with its line break instead of ending with one. The caller's text therefore
// keeps the first line to itself, and the answer has no trailing break.
template <typename Token> void WriteBoard(std::ostringstream& out, const CGame& game, Token token) {
    for (int row = 0; row < kBoardSize; ++row) {
        out << '\n';
        for (int col = 0; col < kBoardSize; ++col)
            out << (col ? " " : "") << token(game.Cell(col, row));
    }
}

} // namespace

// Members are initialized in the order of their declaration, so m_ownGame has to be declared
// before m_game, which is bound through it.
CEngine::CEngine()
    : m_ownGame(std::make_unique<CGame>()), m_game(*m_ownGame), m_matchSeed(ClockSeed) {}

// Works on the caller's game, which must outlive the engine; m_ownGame stays null. matchSeed is
// called once for each match that new_match starts.
CEngine::CEngine(CGame& game, std::function<unsigned()> matchSeed)
    : m_game(game), m_matchSeed(std::move(matchSeed)) {}

// Run yields either a failure or the finished answer; only here does a failure become protocol
// text.
std::string CEngine::Execute(const CommandLine& command) {
    Response response = Run(command);
    if (const auto* failure = std::get_if<CommandFailure>(&response))
        return ProtocolAnswer(*failure);
    return std::get<std::string>(std::move(response));
}

CEngine::Response CEngine::Run(const CommandLine& command) {
    using Handler = Response (CEngine::*)(const CommandLine&);
    // Names must match exactly, including case. think and genmove share one handler, which tells
    // them apart by the command's name.
    static const std::pair<const char*, Handler> kCommands[] = {
        {"new_match", &CEngine::NewMatch},
        {"reset", &CEngine::Reset},
        {"next_round", &CEngine::NextRound},
        {"place", &CEngine::Place},
        {"drop", &CEngine::Drop},
        {"think", &CEngine::Computer},
        {"genmove", &CEngine::Computer},
        {"undo", &CEngine::Undo},
        {"show", &CEngine::Show},
        {"bounds", &CEngine::Bounds},
        {"quit", &CEngine::Quit},
    };
    for (const auto& [name, handler] : kCommands)
        if (command.name == name)
            return (this->*handler)(command);
    return Failure(command, Kind::UnknownCommand);
}

CEngine::Response CEngine::Computer(const CommandLine& command) {
    static const NumberArgument kLevel[] = {{Argument::Level, kMinLevel, kMasterLevel}};
    // The game's own level stands unless an argument replaces it: with no arguments ReadNumbers
    // runs zero times and leaves this value alone.
    int level = m_game.Level();
    if (command.args.size() > 1)
        return ArgumentCount(command, "at most 1 argument");
    if (auto failure = ReadNumbers(command, 0, kLevel, command.args.size(), &level))
        return *failure;
    if (auto failure = NoRoundInPlay(command))
        return *failure;
    // A match for two persons gives no level to search with, so the command must then name one
    // itself.
    if (level == kTwoPersons)
        return Failure(command, Kind::LevelNeeded);
    const Move choice = m_game.ChooseMove(level);
    // genmove places the computer's number as the game places it, through the rules.
    if (command.name == "genmove") {
        // The call stands outside the assert because a build with NDEBUG drops the assert's
        // expression, and the move would then never be placed.
        const bool placed = m_game.PlaceOn(choice);
        assert(placed && "the search chooses only squares that accept its number");
        (void)placed;
    }
    return Answer(choice);
}

// Every argument is checked before the game is touched, so a faulty command leaves the match under
// way as it was.
CEngine::Response CEngine::NewMatch(const CommandLine& command) {
    static const NumberArgument kArgs[] = {{Argument::Level, kTwoPersons, kMasterLevel},
                                           {Argument::Rounds, kMinRounds, kMaxRounds}};
    int values[2];
    std::array<int, kSeedCount> seeds;
    bool given = false;
    if (auto failure = CheckSeedArgumentCount(command, 2))
        return *failure;
    if (auto failure = ReadNumbers(command, 0, kArgs, 2, values))
        return *failure;
    if (auto failure = ReadSeeds(command, 2, given, seeds))
        return *failure;
    // The order matters: the match is set up, moved to its first round, and only then dealt.
    m_game.NewMatch(values[0], values[1], m_matchSeed());
    m_game.NextRound();
    Deal(given, seeds);
    return "=";
}

CEngine::Response CEngine::Reset(const CommandLine& command) {
    return Redeal(command, false);
}

CEngine::Response CEngine::NextRound(const CommandLine& command) {
    return Redeal(command, true);
}

CEngine::Response CEngine::Redeal(const CommandLine& command, bool nextRound) {
    // Left unset when the command gives no seeds; Deal reads the array only when given is true.
    std::array<int, kSeedCount> seeds;
    bool given = false;
    if (auto failure = CheckSeedArgumentCount(command, 0))
        return *failure;
    if (auto failure = ReadSeeds(command, 0, given, seeds))
        return *failure;
    if (!m_game.IsMatchRunning())
        return Failure(command, Kind::NoMatch);
    if (nextRound) {
        // An unfinished board is reported before the end of the match, so next_round during the
        // last round answers RoundInPlay, not MatchOver.
        if (!m_game.IsBoardFull())
            return Failure(command, Kind::RoundInPlay);
        if (m_game.IsMatchOver())
            return Failure(command, Kind::MatchOver);
        m_game.NextRound();
    }
    Deal(given, seeds);
    return "=";
}

// Given seeds are handed over before StartRound, which begins the round; without them the game is
// left to find its own.
void CEngine::Deal(bool given, const std::array<int, kSeedCount>& seeds) {
    if (given)
        m_game.GiveSeeds(seeds);
    m_game.StartRound();
}

CEngine::Response CEngine::Place(const CommandLine& command) {
    static const NumberArgument kArgs[] = {{Argument::Column}, {Argument::Row}, {Argument::Number}};
    int v[3];
    if (auto failure = ReadDropArguments(command, "3 arguments (COL ROW NUMBER)", kArgs, v))
        return *failure;
    if (auto failure = NoRoundInPlay(command))
        return *failure;
    const Move move{v[0], v[1], v[2]};
    // The arguments were read without limits, so the square is checked here, before the game is
    // asked about it.
    if (move.col < 0 || move.col >= kBoardSize || move.row < 0 || move.row >= kBoardSize)
        return AboutMove(command, Kind::OffBoard, move);
    if (!TrayHolds(move.number))
        return AboutNumber(command, Kind::NotInTray, move.number);
    if (!m_game.PlaceOn(move))
        return AboutMove(command, Kind::Refused, move);
    return Answer(move);
}

CEngine::Response CEngine::Drop(const CommandLine& command) {
    static const NumberArgument kArgs[] = {{Argument::X}, {Argument::Y}, {Argument::Number}};
    int v[3];
    if (auto failure = ReadDropArguments(command, "3 arguments (X Y NUMBER)", kArgs, v))
        return *failure;
    if (auto failure = NoRoundInPlay(command))
        return *failure;
    const int x = v[0], y = v[1], number = v[2];
    if (!TrayHolds(number))
        return AboutNumber(command, Kind::NotInTray, number);
    // Place receives only the point, so the number has to be in g_heldNumber before the call.
    g_heldNumber = number;
    if (!m_game.Place(x, y))
        return AboutNumber(command, Kind::Refused, number);
    // The zeros are only placeholders: PixelToSquare fills in the column and row under the point,
    // so the answer names a square and not pixels.
    Move move{0, 0, number};
    CGame::PixelToSquare(x, y, move.col, move.row);
    return Answer(move);
}

// The match is tested first, so without one the answer is NoMatch whatever the board holds.
std::optional<CommandFailure> CEngine::NoRoundInPlay(const CommandLine& command) const {
    if (!m_game.IsMatchRunning())
        return Failure(command, Kind::NoMatch);
    if (m_game.IsBoardFull())
        return Failure(command, Kind::BoardFull);
    return std::nullopt;
}

CEngine::Response CEngine::Undo(const CommandLine& command) {
    if (auto failure = NoArguments(command))
        return *failure;
    if (!m_game.CanUndo())
        return Failure(command, Kind::NothingToUndo);
    m_game.Undo();
    return "=";
}

CEngine::Response CEngine::Show(const CommandLine& command) {
    if (auto failure = NoArguments(command))
        return *failure;
    std::ostringstream out;
    out << "= round " << m_game.Round() << " rounds " << m_game.Rounds() << " level "
        << m_game.Level() << " player " << m_game.Player();
    WriteBoard(out, m_game, SquareToken);
    out << "\ntray";
    // The tray is the match's: before the first match there is none to show.
    if (m_game.IsMatchRunning())
        for (int number : TrayNumbers())
            out << ' ' << number;
    // When the game has no scores, this fresh table stands in, so the score lines are written in
    // every state.
    CScoreTable scores;
    if (m_game.Scores())
        scores = *m_game.Scores();
    int a, b;
    scores.GetRunning(a, b);
    out << "\nrunning " << a << ' ' << b << "\nresults";
    // All kMaxRounds results of the first side come before those of the second, however many
    // rounds the match has, which keeps the line's length fixed.
    for (int side = 0; side < 2; ++side)
        for (int round = 0; round < kMaxRounds; ++round)
            out << ' ' << scores.m_results[side][round];
    scores.GetTotals(a, b);
    out << "\ntotals " << a << ' ' << b << "\nstate ";
    if (!m_game.IsMatchRunning())
        out << "none";
    else if (!m_game.IsBoardFull())
        out << "play";
    else
        out << (m_game.IsMatchOver() ? "match-over" : "round-over");
    const bool undo = m_game.CanUndo();
    // Both flags print as 1 or 0. They are never 1 together, since reset needs a running match
    // with nothing to undo.
    out << " undo " << undo << " reset " << (m_game.IsMatchRunning() && !undo);
    return out.str();
}

CEngine::Response CEngine::Bounds(const CommandLine& command) {
    if (auto failure = NoArguments(command))
        return *failure;
    std::ostringstream out;
    // The sign stands alone on the first line, because WriteBoard opens each row with a line
    // break.
    out << '=';
    WriteBoard(out, m_game, BoundsToken);
    return out.str();
}

CEngine::Response CEngine::Quit(const CommandLine& command) {
    if (auto failure = NoArguments(command))
        return *failure;
    // Only raises the flag; the command is still answered like any other.
    m_quit = true;
    return "=";
}
