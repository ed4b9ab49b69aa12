// Samples positions of seeded self-play for the search benchmark, keeping the slowest half.
//
// The search is slowest where its best lines score below 0 and repetitions run, and no
// rule of thumb finds those positions: so every sampled position is timed at level 4
// and the slowest half is kept, together with every round's first move and a few
// random positions for the typical case.
#include "BenchPosition.h"
#include "CThinker.h"
#include "Tray.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

namespace {

constexpr int kTimings = 3;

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

std::array<int, kSeedCount> Deal(std::mt19937& random) {
    std::array<int, kEndMark - 1> numbers;
    for (int n = 1; n < kEndMark; ++n)
        numbers[n - 1] = n;
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::array<int, kSeedCount> seeds;
    std::copy_n(numbers.begin(), kSeedCount, seeds.begin());
    return seeds;
}

struct Sample {
    BenchPosition position;
    double micros;
};

// Every position before a move of the rounds, the computer playing both sides at random levels.
std::vector<Sample> SelfPlay(std::mt19937& random, int rounds) {
    std::uniform_int_distribution<int> levels(kMinLevel, kMaxLevel);
    std::vector<Sample> samples;
    CGame game;
    for (int round = 0; round < rounds; ++round) {
        BenchPosition position;
        position.seeds = Deal(random);
        Replay(game, position);
        while (!game.IsBoardFull()) {
            position.kind = position.moves.empty() ? "first" : "hard";
            samples.push_back({position, Level4Micros(game)});
            const Move choice = game.ChooseMove(levels(random));
            game.PlaceOn(choice);
            position.moves.push_back(choice);
        }
    }
    return samples;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kazuro_make_positions SEED ROUNDS OUTPUT\n";
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const int rounds = std::atoi(argv[2]);
    std::mt19937 random(seed);
    std::vector<Sample> samples = SelfPlay(random, rounds);

    std::vector<BenchPosition> kept;
    std::vector<Sample> rest;
    for (const Sample& sample : samples) {
        if (sample.position.kind == "first")
            kept.push_back(sample.position);
        else
            rest.push_back(sample);
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Sample& a, const Sample& b) { return a.micros > b.micros; });
    const std::size_t half = rest.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        kept.push_back(rest[i].position);
    // A tenth of the quicker half, drawn at random, stands for the typical position.
    std::shuffle(rest.begin() + static_cast<std::ptrdiff_t>(half), rest.end(), random);
    for (std::size_t i = half; i < half + (rest.size() - half) / 10; ++i) {
        rest[i].position.kind = "random";
        kept.push_back(rest[i].position);
    }

    std::ostringstream header;
    header << "# Positions for the search benchmark, from seeded self-play in which the computer\n"
           << "# plays both sides at random levels: every round's first move, the slowest half of\n"
           << "# the other positions timed at level 4, and a tenth of the rest drawn at random.\n"
           << "# Made with: kazuro_make_positions " << seed << ' ' << rounds << " positions.txt\n"
           << "# KIND S1 .. S9 | COL ROW NUMBER ... (the deal, then the moves that lead here)\n";
    WritePositions(argv[3], kept, header.str());
    std::cout << samples.size() << " positions sampled, " << kept.size() << " kept\n";
    return 0;
}
