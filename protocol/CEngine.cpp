// The engine's protocol: one command a line, one response each, over a CGame.
#include "CEngine.h"

#include "Tray.h"

#include <array>
#include <cassert>
#include <limits>
#include <sstream>

namespace {

std::string Failure(const std::string& name, const std::string& message) {
    return "? " + name + ": " + message;
}

std::string ArgumentCount(const std::string& name, const std::string& expected, std::size_t given) {
    return Failure(name, "expected " + expected + ", got " + std::to_string(given) +
                             (given == 1 ? " argument" : " arguments"));
}

// One numeric argument: its name in messages and the values it admits.
struct Argument {
    const char* label;
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
};

// Reads args[first..first+count) as numbers in their ranges; on failure, message says why.
bool ReadNumbers(const CommandLine& command, std::size_t first, const Argument* args,
                 std::size_t count, int* values, std::string& message) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& token = command.args[first + i];
        if (!ParseNumber(token, values[i])) {
            message = Failure(command.name,
                              std::string(args[i].label) + " is not a number: " + Printable(token));
            return false;
        }
        if (values[i] < args[i].low || values[i] > args[i].high) {
            message = Failure(command.name, std::string(args[i].label) + " must be " +
                                                std::to_string(args[i].low) + " to " +
                                                std::to_string(args[i].high) + ", got " + token);
            return false;
        }
    }
    return true;
}

// Reads nine different seeds from args[first..]; true with none when no seeds are given.
bool ReadSeeds(const CommandLine& command, std::size_t first, bool& given,
               std::array<int, kSeedCount>& seeds, std::string& message) {
    given = command.args.size() > first;
    if (!given)
        return true;
    static const Argument kSeeds[kSeedCount] = {{"S1", 1, 25}, {"S2", 1, 25}, {"S3", 1, 25},
                                                {"S4", 1, 25}, {"S5", 1, 25}, {"S6", 1, 25},
                                                {"S7", 1, 25}, {"S8", 1, 25}, {"S9", 1, 25}};
    if (!ReadNumbers(command, first, kSeeds, kSeedCount, seeds.data(), message))
        return false;
    for (int i = 0; i < kSeedCount; ++i)
        for (int j = 0; j < i; ++j)
            if (seeds[i] == seeds[j]) {
                message =
                    Failure(command.name, "seed " + std::to_string(seeds[i]) + " is given twice");
                return false;
            }
    return true;
}

// A command that takes `fixed` leading arguments and then either no seeds or nine.
bool CheckSeedArgumentCount(const CommandLine& command, std::size_t fixed, std::string& message) {
    const std::size_t n = command.args.size();
    if (n == fixed || n == fixed + kSeedCount)
        return true;
    const std::string fixedPart =
        fixed == 0 ? "no arguments" : std::to_string(fixed) + " arguments";
    message = ArgumentCount(
        command.name, fixedPart + " or " + std::to_string(fixed + kSeedCount) + " with seeds", n);
    return false;
}

// A drop's three numbers, after checking that there are exactly three.
bool ReadDropArguments(const CommandLine& command, const char* usage, const Argument (&args)[3],
                       int (&values)[3], std::string& message) {
    if (command.args.size() != 3) {
        message = ArgumentCount(command.name, usage, command.args.size());
        return false;
    }
    return ReadNumbers(command, 0, args, 3, values, message);
}

std::string NotInTray(const std::string& name, int number) {
    return Failure(name, std::to_string(number) + " is not in the tray");
}

std::string Answer(const Move& move) {
    return "= " + std::to_string(move.number) + " " + std::to_string(move.col) + " " +
           std::to_string(move.row);
}

std::string SquareToken(const CCell* square) {
    if (!square || square->IsEmpty())
        return ".";
    return square->m_number == 0 ? "*" : std::to_string(square->m_number);
}

std::string BoundsToken(const CCell* square) {
    if (!square || square->m_number != 0)
        return "-";
    return std::to_string(square->m_lower) + ":" + std::to_string(square->m_upper);
}

template <typename Token> void WriteBoard(std::ostringstream& out, const CGame& game, Token token) {
    for (int row = 0; row < kBoardSize; ++row) {
        out << '\n';
        for (int col = 0; col < kBoardSize; ++col)
            out << (col ? " " : "") << token(game.Cell(col, row));
    }
}

} // namespace

CEngine::CEngine()
    : m_ownGame(std::make_unique<CGame>()), m_game(*m_ownGame), m_matchSeed(ClockSeed) {}

CEngine::CEngine(CGame& game, std::function<unsigned()> matchSeed)
    : m_game(game), m_matchSeed(std::move(matchSeed)) {}

std::string CEngine::Execute(const CommandLine& command) {
    using Handler = std::string (CEngine::*)(const CommandLine&);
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
    return "? unknown command: " + Printable(command.name);
}

std::string CEngine::Computer(const CommandLine& command) {
    static const Argument kLevel[] = {{"LEVEL", kMinLevel, kMasterLevel}};
    int level = m_game.Level();
    std::string message;
    if (command.args.size() > 1)
        return ArgumentCount(command.name, "at most 1 argument", command.args.size());
    if (!ReadNumbers(command, 0, kLevel, command.args.size(), &level, message) ||
        !RoundInPlay(command.name, message))
        return message;
    if (level == kTwoPersons)
        return Failure(command.name, "the match is between two persons; give LEVEL " +
                                         std::to_string(kMinLevel) + " to " +
                                         std::to_string(kMasterLevel));
    const Move choice = m_game.ChooseMove(level);
    // genmove places the computer's number as the game places it, through the rules.
    if (command.name == "genmove") {
        const bool placed = m_game.PlaceOn(choice);
        assert(placed && "the search chooses only squares that accept its number");
        (void)placed;
    }
    return Answer(choice);
}

std::string CEngine::NewMatch(const CommandLine& command) {
    static const Argument kArgs[] = {{"LEVEL", kTwoPersons, kMasterLevel},
                                     {"ROUNDS", kMinRounds, kMaxRounds}};
    int values[2];
    std::array<int, kSeedCount> seeds;
    bool given = false;
    std::string message;
    if (!CheckSeedArgumentCount(command, 2, message) ||
        !ReadNumbers(command, 0, kArgs, 2, values, message) ||
        !ReadSeeds(command, 2, given, seeds, message))
        return message;
    m_game.NewMatch(values[0], values[1], m_matchSeed());
    m_game.NextRound();
    Deal(given, seeds);
    return "=";
}

std::string CEngine::Reset(const CommandLine& command) {
    return Redeal(command, false);
}

std::string CEngine::NextRound(const CommandLine& command) {
    return Redeal(command, true);
}

std::string CEngine::Redeal(const CommandLine& command, bool nextRound) {
    std::array<int, kSeedCount> seeds;
    bool given = false;
    std::string message;
    if (!CheckSeedArgumentCount(command, 0, message) ||
        !ReadSeeds(command, 0, given, seeds, message))
        return message;
    if (!m_game.IsMatchRunning())
        return Failure(command.name, "no match has been set up");
    if (nextRound) {
        if (!m_game.IsBoardFull())
            return Failure(command.name, "the round is still in play");
        if (m_game.IsMatchOver())
            return Failure(command.name, "the match is over");
        m_game.NextRound();
    }
    Deal(given, seeds);
    return "=";
}

void CEngine::Deal(bool given, const std::array<int, kSeedCount>& seeds) {
    if (given)
        m_game.GiveSeeds(seeds);
    m_game.StartRound();
}

std::string CEngine::Place(const CommandLine& command) {
    static const Argument kArgs[] = {{"COL"}, {"ROW"}, {"NUMBER"}};
    int v[3];
    std::string message;
    if (!ReadDropArguments(command, "3 arguments (COL ROW NUMBER)", kArgs, v, message) ||
        !RoundInPlay(command.name, message))
        return message;
    const Move move{v[0], v[1], v[2]};
    if (move.col < 0 || move.col >= kBoardSize || move.row < 0 || move.row >= kBoardSize)
        return Failure(command.name, "square " + std::to_string(move.col) + " " +
                                         std::to_string(move.row) + " is off the board");
    if (!TrayHolds(move.number))
        return NotInTray(command.name, move.number);
    if (!m_game.PlaceOn(move))
        return Failure(command.name, "refused");
    return Answer(move);
}

std::string CEngine::Drop(const CommandLine& command) {
    static const Argument kArgs[] = {{"X"}, {"Y"}, {"NUMBER"}};
    int v[3];
    std::string message;
    if (!ReadDropArguments(command, "3 arguments (X Y NUMBER)", kArgs, v, message) ||
        !RoundInPlay(command.name, message))
        return message;
    const int x = v[0], y = v[1], number = v[2];
    if (!TrayHolds(number))
        return NotInTray(command.name, number);
    g_heldNumber = number;
    if (!m_game.Place(x, y))
        return Failure(command.name, "refused");
    Move move{0, 0, number};
    CGame::PixelToSquare(x, y, move.col, move.row);
    return Answer(move);
}

bool CEngine::RoundInPlay(const std::string& name, std::string& message) const {
    if (!m_game.IsMatchRunning())
        message = Failure(name, "no match has been set up");
    else if (m_game.IsBoardFull())
        message = Failure(name, "the board is full");
    else
        return true;
    return false;
}

std::string CEngine::Undo(const CommandLine& command) {
    if (!command.args.empty())
        return ArgumentCount(command.name, "no arguments", command.args.size());
    if (!m_game.CanUndo())
        return Failure(command.name, "nothing can be undone");
    m_game.Undo();
    return "=";
}

std::string CEngine::Show(const CommandLine& command) {
    if (!command.args.empty())
        return ArgumentCount(command.name, "no arguments", command.args.size());
    std::ostringstream out;
    out << "= round " << m_game.Round() << " rounds " << m_game.Rounds() << " level "
        << m_game.Level() << " player " << m_game.Player();
    WriteBoard(out, m_game, SquareToken);
    out << "\ntray";
    // The tray is the match's: before the first match there is none to show.
    if (m_game.IsMatchRunning())
        for (int number : TrayNumbers())
            out << ' ' << number;
    CScoreTable scores;
    if (m_game.Scores())
        scores = *m_game.Scores();
    int a, b;
    scores.GetRunning(a, b);
    out << "\nrunning " << a << ' ' << b << "\nresults";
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
    out << " undo " << undo << " reset " << (m_game.IsMatchRunning() && !undo);
    return out.str();
}

std::string CEngine::Bounds(const CommandLine& command) {
    if (!command.args.empty())
        return ArgumentCount(command.name, "no arguments", command.args.size());
    std::ostringstream out;
    out << '=';
    WriteBoard(out, m_game, BoundsToken);
    return out.str();
}

std::string CEngine::Quit(const CommandLine& command) {
    if (!command.args.empty())
        return ArgumentCount(command.name, "no arguments", command.args.size());
    m_quit = true;
    return "=";
}
