// The end-to-end tests' companion: the deals of the first match the program plays after
// --seed SEED, as the nine seeds of each round in the order a deal draws them, one round a line,
// for kazuro-engine to replay.
//
//   kazuro_e2e_deals SEED ROUNDS
#include "CGame.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kazuro_e2e_deals SEED ROUNDS\n");
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::stoul(argv[1]));
    const int rounds = std::atoi(argv[2]);
    if (!IsMatchLength(rounds)) {
        std::fprintf(stderr, "kazuro_e2e_deals: %d rounds is no match\n", rounds);
        return 2;
    }
    // The deals draw from the match's generator alone, whatever is placed in between.
    CGame game;
    game.NewMatch(kMinLevel, rounds, seed);
    for (int round = 0; round < rounds; ++round) {
        game.NextRound();
        game.StartRound();
        std::string line;
        for (int number : game.CurrentRound().seeds)
            line += (line.empty() ? "" : " ") + std::to_string(number);
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
