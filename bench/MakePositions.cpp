// Samples positions of seeded self-play for the search benchmark: a mixed set or early hard ones.
//
// The search is slowest where its best lines score below 0 and repetitions run, and no
// rule of thumb finds those positions: so sampled positions are timed at level 4. The
// mixed set keeps every round's first move, the slowest half of the other positions and
// a few random ones for the typical case. The early set keeps, of the positions with 2 to
// 5 numbers placed in a round at which level 4 runs every repetition its tray allows, the
// slowest: there the lines grow longest.
#include "BenchPosition.h"
#include "CThinker.h"
#include "PositionCopy.h"
#include "Tray.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string_view>

namespace {

constexpr int kTimings = 3;
// The early set: how many moves of the round lead to a position, and how many are kept.
constexpr int kEarliestMove = 2;
constexpr int kLatestMove = 5;
constexpr std::size_t kEarlyKept = 100;

double Level4Micros(CGame& game) {
    double best = 1e300;
    for (int i = 0; i < kTimings; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const Move choice = game.ChooseMove(kMaxLevel);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        (void)choice;
    }
    return best;
}

// True when the search at level 4 runs one repetition for every entry of the tray.
bool RunsEveryRepetition(const CGame& game) {
    CThinker thinker(kMaxLevel);
    CopyPosition(game, thinker);
    thinker.Search();
    return thinker.TriedCount() == TrayCount();
}

struct Sample {
    BenchPosition position;
    double micros;
};

bool Slower(const Sample& a, const Sample& b) {
    return a.micros > b.micros;
}

// Positions before the moves of the rounds, the computer playing both sides at random
// levels; only those that wanted gives are timed and kept.
template <typename Wanted>
std::vector<Sample> SelfPlay(std::mt19937& random, int rounds, Wanted wanted) {
    std::uniform_int_distribution<int> levels(kMinLevel, kMaxLevel);
    std::vector<Sample> samples;
    CGame game;
    for (int round = 0; round < rounds; ++round) {
        BenchPosition position;
        position.seeds = RandomDeal(random);
        Replay(game, position);
        while (!game.IsBoardFull()) {
            if (wanted(game, position))
                samples.push_back({position, Level4Micros(game)});
            const Move choice = game.ChooseMove(levels(random));
            game.PlaceOn(choice);
            position.moves.push_back(choice);
        }
    }
    return samples;
}

std::vector<BenchPosition> MixedSet(std::mt19937& random, int rounds) {
    std::vector<Sample> samples =
        SelfPlay(random, rounds, [](const CGame&, BenchPosition& position) {
            position.kind = position.moves.empty() ? "first" : "hard";
            return true;
        });
    std::vector<BenchPosition> kept;
    std::vector<Sample> rest;
    for (const Sample& sample : samples) {
        if (sample.position.kind == "first")
            kept.push_back(sample.position);
        else
            rest.push_back(sample);
    }
    std::stable_sort(rest.begin(), rest.end(), Slower);
    const std::size_t half = rest.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        kept.push_back(rest[i].position);
    // A tenth of the quicker half, drawn at random, stands for the typical position.
    std::shuffle(rest.begin() + static_cast<std::ptrdiff_t>(half), rest.end(), random);
    for (std::size_t i = half; i < half + (rest.size() - half) / 10; ++i) {
        rest[i].position.kind = "random";
        kept.push_back(rest[i].position);
    }
    return kept;
}

std::vector<BenchPosition> EarlySet(std::mt19937& random, int rounds) {
    std::vector<Sample> samples =
        SelfPlay(random, rounds, [](const CGame& game, BenchPosition& position) {
            position.kind = "early";
            const int placed = static_cast<int>(position.moves.size());
            return placed >= kEarliestMove && placed <= kLatestMove && RunsEveryRepetition(game);
        });
    std::stable_sort(samples.begin(), samples.end(), Slower);
    std::vector<BenchPosition> kept;
    for (std::size_t i = 0; i < std::min(kEarlyKept, samples.size()); ++i)
        kept.push_back(samples[i].position);
    return kept;
}

std::string Header(std::string_view set, unsigned seed, int rounds, const char* output) {
    std::ostringstream header;
    header << "# Positions for the search benchmark, from seeded self-play in which the computer\n";
    if (set == "mixed")
        header << "# plays both sides at random levels: every round's first move, the slowest "
                  "half of\n"
               << "# the other positions timed at level 4, and a tenth of the rest drawn at "
                  "random.\n";
    else
        header << "# plays both sides at random levels: of the positions with " << kEarliestMove
               << " to " << kLatestMove << " numbers placed\n"
               << "# at which level 4 runs every repetition, the " << kEarlyKept
               << " slowest timed at level 4.\n";
    header << "# Made with: kazuro_make_positions " << set << ' ' << seed << ' ' << rounds << ' '
           << output << "\n"
           << "# KIND S1 .. S9 | COL ROW NUMBER ... (the deal, then the moves that lead here)\n";
    return header.str();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view set = argc == 5 ? argv[1] : "";
    if (set != "mixed" && set != "early") {
        std::cerr << "usage: kazuro_make_positions mixed|early SEED ROUNDS OUTPUT\n";
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const int rounds = std::atoi(argv[3]);
    std::mt19937 random(seed);
    const std::vector<BenchPosition> kept =
        set == "mixed" ? MixedSet(random, rounds) : EarlySet(random, rounds);
    WritePositions(argv[4], kept, Header(set, seed, rounds, argv[4]));
    std::cout << kept.size() << " positions kept\n";
    return 0;
}
