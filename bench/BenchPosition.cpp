// A benchmark position: the deal and the moves that lead to it, as the position file holds it.
#include "BenchPosition.h"

#include "Tray.h"

#include <cassert>
#include <fstream>
#include <sstream>
#include <stdexcept>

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
        BenchMove move;
        while (fields >> move.col >> move.row >> move.number)
            position.moves.push_back(move);
        positions.push_back(position);
    }
    return positions;
}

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
        for (const BenchMove& move : position.moves)
            out << ' ' << move.col << ' ' << move.row << ' ' << move.number;
        out << '\n';
    }
}

void Replay(CGame& game, const BenchPosition& position) {
    game.NewMatch(4, 1);
    game.GiveSeeds(position.seeds);
    game.NextRound();
    game.StartRound();
    for (const BenchMove& move : position.moves) {
        g_heldNumber = move.number;
        if (!game.Place(SquareCentreX(move.col), SquareCentreY(move.row)))
            throw std::runtime_error("a recorded move was refused on replay");
    }
}
