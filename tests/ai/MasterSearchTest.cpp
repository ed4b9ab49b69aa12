// Master's choices: exact best moves where the round can be solved, the match's last round,
// the same move every time and in another process, legal moves throughout, and the budget.
#include "AiFixture.h"
#include "CMasterSearch.h"

#include "MovePrinter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

namespace {

int EmptySquares(const CGame& game) {
    int empty = 0;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            empty += game.Cell(col, row)->IsEmpty();
    return empty;
}

int Running(const CGame& game, int side) {
    return game.Scores()->m_running[side];
}

// The side to move's lead in the match: the rounds before and the round's running scores.
int Lead(const CGame& game) {
    int total0 = 0, total1 = 0;
    game.Scores()->GetTotals(total0, total1);
    const int lead = total0 + Running(game, 0) - total1 - Running(game, 1);
    return game.Player() == 0 ? lead : -lead;
}

int ExhaustiveValue(CGame& game);

// The points the move scores less the best the other side makes of the rest, found by trying
// every move the rules offer to the end of the round: the plain search Master must agree with.
// The game is two persons', so that Undo takes back one move.
int MoveValue(CGame& game, const Move& move) {
    const int side = game.Player();
    const int before = Running(game, side);
    EXPECT_TRUE(game.PlaceOn(move));
    const int points = Running(game, side) - before;
    const int value = game.IsBoardFull() ? points : points - ExhaustiveValue(game);
    game.Undo();
    return value;
}

// The most the side to move can gain over the rest of the round more than the other side.
int ExhaustiveValue(CGame& game) {
    int best = std::numeric_limits<int>::min();
    for (const Move& move : game.LegalMoves())
        best = std::max(best, MoveValue(game, move));
    return best;
}

// Visits positions of seeded two-person matches of the given rounds in which random moves
// and the classic levels' choices alternate at random, before every move.
template <typename Visit>
void ForEachPosition(unsigned seed, int matches, int rounds, const Visit& visit) {
    std::mt19937 random(seed);
    CGame game;
    for (int match = 0; match < matches; ++match) {
        StartSeededMatch(game, random, kTwoPersons, rounds);
        do {
            while (!game.IsBoardFull()) {
                visit(game);
                if (random() % 2 == 0)
                    PlayRandomMove(game, random);
                else
                    PlayComputerMove(game, 1 + static_cast<int>(random() % kMaxLevel));
            }
        } while (StartNextSeededRound(game, random));
    }
}

TEST(Master, ChoosesAnExactBestMoveWhereFewSquaresAreLeft) {
    int checked = 0;
    // The first round of two: the match is not decided in it, so the margin is all.
    ForEachPosition(31u, 150, 2, [&](CGame& game) {
        // The plain search tries every line: it stays quick on small positions alone.
        if (game.Round() != 1 || EmptySquares(game) > 5 || game.LegalMoves().size() > 14)
            return;
        const int best = ExhaustiveValue(game);
        const Move choice = game.ChooseMove(kMasterLevel);
        EXPECT_EQ(MoveValue(game, choice), best);
        CMasterSearch search;
        CopyMatch(game, search);
        EXPECT_EQ(search.Search(), choice);
        EXPECT_TRUE(search.Solved());
        EXPECT_EQ(search.Value(), best);
        ++checked;
    });
    EXPECT_GE(checked, 300);
}

// What a move leaves for the side that made it, in the match's last round: what the match
// comes to after each of the other side's replies that score the most at once (2 for a win,
// 1 for a draw), added up, and how many such replies there are.
struct Chances {
    int outcomes = 0;
    int tempting = 0;
};

Chances ChancesAfter(CGame& game, const Move& move, int lead) {
    const int side = game.Player();
    const int before = Running(game, side);
    EXPECT_TRUE(game.PlaceOn(move));
    lead += Running(game, side) - before;
    std::vector<std::pair<Move, int>> replies;
    int most = 0;
    for (const Move& reply : game.LegalMoves()) {
        const int points = Running(game, 1 - side);
        EXPECT_TRUE(game.PlaceOn(reply));
        replies.emplace_back(reply, Running(game, 1 - side) - points);
        most = std::max(most, replies.back().second);
        game.Undo();
    }
    Chances chances;
    for (const auto& [reply, points] : replies) {
        if (points != most)
            continue;
        EXPECT_TRUE(game.PlaceOn(reply));
        const int after = lead - points + (game.IsBoardFull() ? 0 : ExhaustiveValue(game));
        chances.outcomes += after > 0 ? 2 : after == 0 ? 1 : 0;
        ++chances.tempting;
        game.Undo();
    }
    game.Undo();
    return chances;
}

// Whether the move fills the board.
bool Fills(CGame& game, const Move& move) {
    EXPECT_TRUE(game.PlaceOn(move));
    const bool full = game.IsBoardFull();
    game.Undo();
    return full;
}

TEST(Master, InTheMatchsLastRoundKeepsAWinOrDrawAndElseLeavesTheLikeliestSlip) {
    int won = 0, drawn = 0, lost = 0, trapped = 0;
    // One round: the match is decided in it.
    ForEachPosition(37u, 300, 1, [&](CGame& game) {
        if (EmptySquares(game) > 5 || game.LegalMoves().size() > 14)
            return;
        const int lead = Lead(game);
        const int best = ExhaustiveValue(game);
        const Move choice = game.ChooseMove(kMasterLevel);
        const int value = MoveValue(game, choice);
        if (lead + best > 0) {
            EXPECT_GT(lead + value, 0) << "a win given away";
            ++won;
            return;
        }
        if (lead + best == 0) {
            EXPECT_EQ(lead + value, 0) << "a draw given away";
        }
        // The move after which the replies the other side is most tempted by come to the
        // most on average; moves that fill the board, or lose a draw, set no trap.
        Chances most;
        for (const Move& move : game.LegalMoves()) {
            if (Fills(game, move) || (lead + best == 0 && lead + MoveValue(game, move) < 0))
                continue;
            const Chances chances = ChancesAfter(game, move, lead);
            if (chances.outcomes * std::max(most.tempting, 1) > most.outcomes * chances.tempting)
                most = chances;
        }
        if (most.outcomes == 0) {
            EXPECT_EQ(value, best) << "no trap to set, so the best margin";
        } else {
            ASSERT_FALSE(Fills(game, choice));
            const Chances chances = ChancesAfter(game, choice, lead);
            EXPECT_EQ(chances.outcomes * most.tempting, most.outcomes * chances.tempting)
                << testing::PrintToString(choice) << " sets a trap less likely to catch";
            ++trapped;
        }
        ++(lead + best == 0 ? drawn : lost);
    });
    EXPECT_GE(won, 200);
    EXPECT_GE(drawn, 5);
    EXPECT_GE(lost, 200);
    EXPECT_GE(trapped, 20);
}

// The engine's commands that set up the game's match as it stands: its deals and moves.
std::string EngineScript(const CGame& game) {
    std::ostringstream script;
    std::vector<RoundRecord> rounds = game.PlayedRounds();
    rounds.push_back(game.CurrentRound());
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        script << (i == 0 ? "new_match 0 " + std::to_string(game.Rounds()) : "next_round");
        for (int seed : rounds[i].seeds)
            script << ' ' << seed;
        script << '\n';
        for (const Move& move : rounds[i].moves)
            script << "place " << move.col << ' ' << move.row << ' ' << move.number << '\n';
    }
    return script.str();
}

// Runs kazuro-engine on the input and gives what it wrote.
std::string RunEngine(const std::string& input) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return "no pipes";
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]})
            close(fd);
        execl(KAZURO_ENGINE, KAZURO_ENGINE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // The responses are short enough to wait in the pipe until the input is written.
    [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
    close(in[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return output;
}

TEST(Master, SamePositionGivesTheSameMoveTwiceAndInAnotherProcess) {
    std::string script;
    std::vector<std::string> expected;
    // Budgets run out in the rounds' early positions; the last round is the match's.
    ForEachPosition(41u, 3, 2, [&](CGame& game) {
        if (EmptySquares(game) % 4 != 0)
            return;
        const Position before = PositionOf(game);
        const Move choice = game.ChooseMove(kMasterLevel);
        EXPECT_EQ(game.ChooseMove(kMasterLevel), choice);
        EXPECT_EQ(PositionOf(game).tray, before.tray) << "the search changed the game";
        EXPECT_EQ(PositionOf(game).number, before.number) << "the search changed the game";
        script += EngineScript(game) + "think " + std::to_string(kMasterLevel) + "\n";
        expected.push_back("= " + std::to_string(choice.number) + " " + std::to_string(choice.col) +
                           " " + std::to_string(choice.row));
    });
    ASSERT_GE(expected.size(), 10u);
    // Every command gets one response, closed by an empty line; think's are one line each.
    std::istringstream commands(script);
    std::istringstream responses(RunEngine(script));
    std::vector<std::string> thought;
    for (std::string command, response, end; std::getline(commands, command);) {
        std::getline(responses, response);
        std::getline(responses, end);
        if (command.starts_with("think"))
            thought.push_back(response);
    }
    EXPECT_EQ(thought, expected);
}

// Every choice of Master, playing one side or both in matches of every length, is a move
// that the rules accept.
TEST(Master, NeverChoosesAMoveTheRulesRefuseInLongSeededSelfPlay) {
    const unsigned seed = SeedFromEnvironment("KAZURO_MASTER_SEED", 1618u);
    std::mt19937 random(seed);
    CGame game;
    int moves = 0;
    for (int match = 0; match < KAZURO_MASTER_MATCHES; ++match) {
        StartSeededMatch(game, random, kTwoPersons, 1 + match % kMaxRounds);
        const bool masterBoth = match % 3 == 0;
        do {
            while (!game.IsBoardFull()) {
                if (game.Player() == 0 && !masterBoth) {
                    PlayRandomMove(game, random);
                    continue;
                }
                const Move choice = game.ChooseMove(kMasterLevel);
                const std::vector<Move> legal = game.LegalMoves();
                ASSERT_NE(std::find(legal.begin(), legal.end(), choice), legal.end())
                    << "match " << match << ": " << testing::PrintToString(choice);
                ASSERT_TRUE(game.PlaceOn(choice));
                ++moves;
            }
        } while (StartNextSeededRound(game, random));
    }
    RecordProperty("moves", moves);
}

TEST(Master, VisitsNoMorePositionsThanItsBudgetButAlwaysFindsAMove) {
    std::mt19937 random(5);
    CGame game;
    StartSeededMatch(game, random, kTwoPersons, 2);
    for (std::int64_t budget : {1000, 20000, 300000}) {
        CMasterSearch search(budget);
        CopyMatch(game, search);
        const Move choice = search.Search();
        EXPECT_LE(search.Nodes(), budget + 1);
        EXPECT_FALSE(search.Solved()) << "a whole round cannot be solved within " << budget;
        EXPECT_TRUE(game.Cell(choice.col, choice.row)->Fits(choice.number));
    }
    // The first depth runs to its end whatever the budget, so there is a move to play.
    CMasterSearch starved(1);
    CopyMatch(game, starved);
    const Move choice = starved.Search();
    EXPECT_EQ(starved.Depth(), 1);
    EXPECT_TRUE(game.Cell(choice.col, choice.row)->Fits(choice.number));
}

} // namespace
