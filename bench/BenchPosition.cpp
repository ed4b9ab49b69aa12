// A benchmark position: the deal and the moves that lead to it, as the position file holds it.
#include "BenchPosition.h"

#include "Tray.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Each line that is neither empty nor a comment becomes one position, in file order. The kind,
// kSeedCount seeds and the bar must all be there, or the whole read fails with an exception and
// returns nothing.
std::vector<BenchPosition> ReadPositions(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<BenchPosition> positions;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        BenchPosition position;
        std::string bar;
        fields >> position.kind;
        for (int& seed : position.seeds)
            fields >> seed;
        fields >> bar;
        if (!fields || bar != "|")
            throw std::runtime_error("malformed position in " + path + ": " + line);
        // Extraction fails at the end of the line, which ends the loop. A line with nothing after
        // its bar gives no moves: a round's first position.
        Move move;
        while (fields >> move.col >> move.row >> move.number)
            position.moves.push_back(move);
        positions.push_back(position);
    }
    return positions;
}

// An existing file is overwritten. The header goes in as it stands, so its lines must start with #
// for ReadPositions to skip them.
void WritePositions(const std::string& path, const std::vector<BenchPosition>& positions,
                    const std::string& header) {
    std::ofstream out(path);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << header;
    for (const BenchPosition& position : positions) {
        out << position.kind;
        for (int seed : position.seeds)
            out << ' ' << seed;
        out << " |";
        for (const Move& move : position.moves)
            out << ' ' << move.col << ' ' << move.row << ' ' << move.number;
        out << '\n';
    }
}

// Shuffling the numbers below kEndMark and taking the first kSeedCount keeps the seeds different
// without redrawing.
std::array<int, kSeedCount> RandomDeal(std::mt19937& random) {
    std::array<int, kEndMark - 1> numbers;
    for (int n = 1; n < kEndMark; ++n)
        numbers[n - 1] = n;
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::array<int, kSeedCount> seeds;
    std::copy_n(numbers.begin(), kSeedCount, seeds.begin());
    return seeds;
}

void Replay(CGame& game, const BenchPosition& position) {
    // The deal is given, so the match's own seed plays no part.
    game.NewMatch(kMaxLevel, 1, 0);
    game.GiveSeeds(position.seeds);
    game.NextRound();
    game.StartRound();
    // Moves go in as recorded; the first one refused throws, so no caller goes on with some other
    // position.
    for (const Move& move : position.moves)
        if (!game.PlaceOn(move))
            throw std::runtime_error("a recorded move was refused on replay");
}
