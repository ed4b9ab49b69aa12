// A benchmark position: the deal and the moves that lead to it, as the position file holds it.
#pragma once

#include "CGame.h"

#include <array>
#include <random>
#include <string>
#include <vector>

// Replaying the deal and the moves through the game rebuilds the board, the tray and
// the blockers exactly as the match had them.
struct BenchPosition {
    // Why the position was kept: "hard", "first" (a round's first move) or "random".
    std::string kind;
    std::array<int, kSeedCount> seeds{};
    std::vector<Move> moves;
};

// One position a line: KIND S1 .. S9 | COL ROW NUMBER ...; "#" starts a comment line.
std::vector<BenchPosition> ReadPositions(const std::string& path);
void WritePositions(const std::string& path, const std::vector<BenchPosition>& positions,
                    const std::string& header);
// Nine different seeds from 1 to 25, drawn from the generator.
std::array<int, kSeedCount> RandomDeal(std::mt19937& random);
// Sets up a one-round match at level 4 in the position.
void Replay(CGame& game, const BenchPosition& position);
