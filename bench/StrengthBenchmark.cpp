// Plays Master and the classic levels against each other from seeded deals and prints the record.
//
// Every deal is played twice, each side opening once, so that neither side gains from the
// deals; in four-round matches each side opens round 1 once. Master's moves are timed in
// processor time on one core. The games run in worker processes (--jobs), each playing
// its share of the deals; the results do not depend on how many there are.
//
//   kazuro_strength_bench [--deals N] [--rounds 1|4] [--jobs J] [--seed S]
//                         [--table master|classic|goals|all] [--budget NODES]
#include "BenchPosition.h"
#include "CMasterSearch.h"
#include "TwoPlyPlayer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The players: the classic levels by their numbers, Master, and the 2-ply yardstick.
constexpr int kTwoPly = kMasterLevel + 1;

std::string Name(int player) {
    if (player == kMasterLevel)
        return "Master";
    if (player == kTwoPly)
        return "2-ply player";
    return "level " + std::to_string(player);
}

struct Pairing {
    int a;
    int b;
};

const std::vector<Pairing> kMasterTable = {{kMasterLevel, 1},
                                           {kMasterLevel, 2},
                                           {kMasterLevel, 3},
                                           {kMasterLevel, 4},
                                           {kMasterLevel, kTwoPly}};
// The pairings that Master's goals name.
const std::vector<Pairing> kGoalTable = {{kMasterLevel, 4}, {kMasterLevel, kTwoPly}};
// Each classic level meets each lower one, the higher as a, and the 2-ply player meets level 4.
// Master plays in none of these pairings, so this table produces no speed report.
const std::vector<Pairing> kClassicTable = {{2, 1}, {3, 1}, {4, 1},      {3, 2},
                                            {4, 2}, {4, 3}, {kTwoPly, 4}};

// The defaults, which ReadOptions overwrites. The field deals counts deals and not games: 100
// deals make 200 games for each pairing.
struct Options {
    int deals = 100;
    int rounds = 1;
    int jobs = 1;
    unsigned seed = 20261218;
    std::string table = "all";
    // Master's node budget; other budgets show what the one chosen buys.
    std::int64_t budget = CMasterSearch::kNodeBudget;
};

// One of Master's moves: processor time, positions searched, whether it solved the round.
struct MasterMoveRecord {
    double ms;
    long long nodes;
    bool solved;
    int depth;
};

// One game: the pairing, the deal, whether a opened round 1, both totals.
struct GameRecord {
    int pairing;
    int deal;
    bool aOpens;
    int pointsA;
    int pointsB;
};

// Runs the searcher directly instead of through ChooseMove, because the budget has to be passed in
// and the node count, depth and solved flag read afterwards. Building the searcher and copying the
// match fall within the time. The clock counts this process's processor time, so waiting for a
// core behind other workers adds nothing.
Move MasterChoice(CGame& game, std::int64_t budget, std::vector<MasterMoveRecord>& records) {
    const std::clock_t start = std::clock();
    CMasterSearch search(budget);
    CopyMatch(game, search);
    const Move choice = search.Search();
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    records.push_back(
        {ms, static_cast<long long>(search.Nodes()), search.Solved(), search.Depth()});
    return choice;
}

// Only Master's branch appends to records; the other players leave it as it was.
Move Choose(int player, CGame& game, std::int64_t budget, std::vector<MasterMoveRecord>& records) {
    if (player == kMasterLevel)
        return MasterChoice(game, budget, records);
    if (player == kTwoPly)
        return TwoPlyMove(game);
    return game.ChooseMove(player);
}

// The deals of one match: the same for every pairing.
std::vector<std::array<int, kSeedCount>> Deals(const Options& options, int match) {
    // The generator depends on the seed and the match number alone, so any worker rebuilds the
    // same deals for a match, whichever pairing or opening side it plays.
    std::seed_seq seeds{options.seed, static_cast<unsigned>(match)};
    std::mt19937 random(seeds);
    std::vector<std::array<int, kSeedCount>> deals;
    for (int round = 0; round < options.rounds; ++round)
        deals.push_back(RandomDeal(random));
    return deals;
}

GameRecord PlayGame(const Options& options, const std::vector<Pairing>& pairings, int pairing,
                    int deal, bool aOpens, std::vector<MasterMoveRecord>& records) {
    const Pairing& players = pairings[pairing];
    // Side 0 is a when aOpens is true and b otherwise, and the return statement undoes this swap.
    // With aOpens false and totals of 120 and 140, a is credited with 140 and b with 120.
    const int sides[2] = {aOpens ? players.a : players.b, aOpens ? players.b : players.a};
    CGame game;
    game.NewMatch(kTwoPersons, options.rounds, 0);
    for (const auto& seeds : Deals(options, deal)) {
        game.GiveSeeds(seeds);
        game.NextRound();
        game.StartRound();
        while (!game.IsBoardFull()) {
            const Move move = Choose(sides[game.Player()], game, options.budget, records);
            // A refused move leaves no game to score, so the worker stops with a failing exit
            // status, which Play checks for.
            if (!game.PlaceOn(move)) {
                std::fprintf(stderr, "%s played a move the rules refuse\n",
                             Name(sides[game.Player()]).c_str());
                std::exit(1);
            }
        }
    }
    int total0 = 0, total1 = 0;
    game.PlayerLeads(total0, total1);
    return {pairing, deal, aOpens, aOpens ? total0 : total1, aOpens ? total1 : total0};
}

// A worker plays every job whose index leaves its number over the count of workers, and
// writes its records as lines: "G pairing deal aOpens pointsA pointsB", "M ms nodes
// solved depth".
void Work(const Options& options, const std::vector<Pairing>& pairings, int worker, int fd) {
    std::ostringstream out;
    std::vector<MasterMoveRecord> records;
    // Jobs are numbered by pairing, then deal, then opening side: with 100 deals, job 457 is
    // pairing 457 / 200 = 2 and deal 228 % 100 = 28, and being odd it has aOpens false. Stepping
    // by options.jobs gives each job to exactly one worker.
    const int jobs = static_cast<int>(pairings.size()) * options.deals * 2;
    for (int job = worker; job < jobs; job += options.jobs) {
        const int pairing = job / (options.deals * 2);
        const int deal = job / 2 % options.deals;
        const GameRecord game = PlayGame(options, pairings, pairing, deal, job % 2 == 0, records);
        out << "G " << game.pairing << ' ' << game.deal << ' ' << game.aOpens << ' ' << game.pointsA
            << ' ' << game.pointsB << '\n';
    }
    for (const MasterMoveRecord& record : records)
        out << "M " << record.ms << ' ' << record.nodes << ' ' << record.solved << ' '
            << record.depth << '\n';
    const std::string text = out.str();
    // A single write may take fewer bytes than offered, so the rest is offered again until all the
    // text is out.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            std::exit(1);
        written += static_cast<std::size_t>(n);
    }
}

// The loop ends when read returns 0, which needs every copy of the pipe's writing end to be
// closed, the parent's own included.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Runs the workers and gathers their records.
void Play(const Options& options, const std::vector<Pairing>& pairings,
          std::vector<GameRecord>& games, std::vector<MasterMoveRecord>& moves) {
    std::vector<int> pipes;
    for (int worker = 0; worker < options.jobs; ++worker) {
        int fds[2];
        if (pipe(fds) != 0)
            std::exit(1);
        // The child leaves through _exit, which does not flush stdio buffers: text of an earlier
        // table that the parent had printed but not yet flushed would otherwise come out twice.
        if (fork() == 0) {
            close(fds[0]);
            Work(options, pairings, worker, fds[1]);
            _exit(0);
        }
        // Were this copy left open, ReadAll would never see the end of the data. Closing it before
        // the next fork also keeps it from being inherited by later workers.
        close(fds[1]);
        pipes.push_back(fds[0]);
    }
    // The pipes are emptied before any wait: a worker with more text than a pipe holds blocks in
    // write until someone reads, so waiting for its exit first could hang. Workers write only
    // after their last game, so reading them in turn holds up none of their play.
    for (int fd : pipes) {
        std::istringstream in(ReadAll(fd));
        close(fd);
        // Records arrive grouped by worker and not in job order. PrintTable and PrintSpeed only
        // count, sum and sort them, so the order does not matter.
        for (std::string kind; in >> kind;) {
            if (kind == "G") {
                GameRecord game;
                in >> game.pairing >> game.deal >> game.aOpens >> game.pointsA >> game.pointsB;
                games.push_back(game);
            } else {
                MasterMoveRecord move;
                in >> move.ms >> move.nodes >> move.solved >> move.depth;
                moves.push_back(move);
            }
        }
    }
    // Once no children are left, wait returns -1 and the loop ends. One failed worker fails the
    // whole run, since its share of the games would be absent from the table.
    for (int status; wait(&status) > 0;)
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::exit(1);
}

double Percent(int part, int whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

void PrintTable(const Options& options, const std::vector<Pairing>& pairings,
                const std::vector<GameRecord>& games) {
    const bool oneRound = options.rounds == 1;
    std::printf("\n%s matches from %d deals, every deal played twice (each side opening %s "
                "once): %d %s per pairing, seed %u.\n\n",
                oneRound ? "One-round" : "Four-round", options.deals,
                oneRound ? "the round" : "round 1", 2 * options.deals,
                oneRound ? "games" : "matches", options.seed);
    std::printf("| %-28s | Won | Drawn | Lost | Won %% | Points %% | Won opening | Won "
                "replying |\n",
                "Pairing");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int p = 0; p < static_cast<int>(pairings.size()); ++p) {
        int won = 0, drawn = 0, lost = 0, wonOpening = 0, opened = 0, wonReplying = 0;
        long long pointsA = 0, pointsB = 0;
        for (const GameRecord& game : games) {
            if (game.pairing != p)
                continue;
            const bool win = game.pointsA > game.pointsB;
            won += win;
            drawn += game.pointsA == game.pointsB;
            lost += game.pointsA < game.pointsB;
            opened += game.aOpens;
            wonOpening += win && game.aOpens;
            wonReplying += win && !game.aOpens;
            pointsA += game.pointsA;
            pointsB += game.pointsB;
        }
        const int total = won + drawn + lost;
        const std::string label = Name(pairings[p].a) + " against " + Name(pairings[p].b);
        // Won opening is a share of the games a opened, won replying a share of the others: with
        // 100 of each, 60 and 45 wins print as 60.0 and 45.0, and 52.5 overall. The points column
        // is a's part of both sides' points; its divisor is at least 1, so a table without points
        // gives 0.
        std::printf("| %-28s | %d | %d | %d | %.1f | %.1f | %.1f %% | %.1f %% |\n", label.c_str(),
                    won, drawn, lost, Percent(won, total),
                    100.0 * pointsA / std::max(1LL, pointsA + pointsB), Percent(wonOpening, opened),
                    Percent(wonReplying, total - opened));
    }
}

// The records come in by value, so sorting them leaves the caller's order alone.
void PrintSpeed(const Options& options, std::vector<MasterMoveRecord> moves) {
    if (moves.empty())
        return;
    std::sort(moves.begin(), moves.end(),
              [](const MasterMoveRecord& a, const MasterMoveRecord& b) { return a.ms < b.ms; });
    // Picks the entry at a given share of the sorted times, capped at the last one: with 10 moves,
    // 0.5 gives entry 5 and 0.9 gives entry 9.
    const auto at = [&](double share) {
        return moves[std::min(moves.size() - 1, static_cast<std::size_t>(share * moves.size()))];
    };
    const long long solved = std::count_if(moves.begin(), moves.end(),
                                           [](const MasterMoveRecord& m) { return m.solved; });
    long long mostNodes = 0;
    for (const MasterMoveRecord& move : moves)
        mostNodes = std::max(mostNodes, move.nodes);
    std::printf("\nMaster's moves: %zu, processor time on one core: median %.2f ms, 90th "
                "percentile %.2f ms, slowest %.2f ms;\nsolved to the end of the round: %.1f %%; "
                "positions searched: at most %lld (budget %lld).\n",
                moves.size(), at(0.5).ms, at(0.9).ms, moves.back().ms,
                Percent(static_cast<int>(solved), static_cast<int>(moves.size())), mostNodes,
                static_cast<long long>(options.budget));
}

// Options come in pairs of name and value, so with the program's name argc must be odd; a last
// name without a value is passed over by the loop and refused at the end. Text that is no number
// turns into 0 through atoi, which the range checks then refuse.
bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--deals")
            options.deals = std::atoi(value);
        else if (name == "--rounds")
            options.rounds = std::atoi(value);
        else if (name == "--jobs")
            options.jobs = std::atoi(value);
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (name == "--table")
            options.table = value;
        else if (name == "--budget")
            options.budget = std::atoll(value);
        else
            return false;
    }
    return argc % 2 == 1 && options.deals > 0 && (options.rounds == 1 || options.rounds == 4) &&
           options.jobs > 0 && options.budget > 0 &&
           (options.table == "master" || options.table == "classic" || options.table == "goals" ||
            options.table == "all");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: kazuro_strength_bench [--deals N] [--rounds 1|4] [--jobs J] "
                             "[--seed S] [--table master|classic|goals|all] [--budget NODES]\n");
        return 2;
    }
    for (const auto& [name, pairings] :
         {std::pair{"master", &kMasterTable}, std::pair{"classic", &kClassicTable},
          std::pair{"goals", &kGoalTable}}) {
        // A table runs when it is named. The choice all leaves out goals, whose two pairings the
        // master table already holds.
        if (options.table != name && (options.table != "all" || pairings == &kGoalTable))
            continue;
        std::vector<GameRecord> games;
        std::vector<MasterMoveRecord> moves;
        Play(options, *pairings, games, moves);
        PrintTable(options, *pairings, games);
        PrintSpeed(options, moves);
    }
    return 0;
}
