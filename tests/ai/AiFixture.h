// Positions for the computer opponent's tests: hand-made, taken from a game, or from self-play.
#pragma once

#include "BoardGeometry.h"
#include "CGame.h"
#include "Tray.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// A board and the tray that goes with it, as the workspace is given them.
struct Position {
    std::array<int, kSquareCount> number{};
    std::array<bool, kSquareCount> occupied{};
    std::array<int, kSquareCount> lower{};
    std::array<int, kSquareCount> upper{};
    std::array<int, kTraySlots> tray{};
};

// Reads 25 squares in the engine's board order (row 0 first, column 0 first in a row):
// a number, "*" for a blocker, "." for an empty square. The tray holds every number
// that is not on the board, unless trayNumbers lists them.
Position ParseBoard(const std::string& squares, const std::vector<int>& trayNumbers = {});
Position PositionOf(const CGame& game);
// Makes the position's tray the game's tray.
void InstallTray(const Position& position);

// Fills a workspace (the real one or the reference) with a position, square by square
// column by column, as the game does.
template <typename Thinker> void Fill(Thinker& thinker, const Position& position) {
    InstallTray(position);
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const int i = SquareIndex(col, row);
            thinker.SetCell(col, row, position.number[i], position.lower[i], position.upper[i],
                            position.occupied[i]);
        }
}

// The choices at a position, index level - 1.
using LevelChoices = std::array<Move, kMaxLevel>;

// Nine different seeds from 1 to 25.
std::array<int, kSeedCount> RandomSeeds(std::mt19937& random);
// Starts a match and its first round, dealing seeds from the generator.
void StartSeededMatch(CGame& game, std::mt19937& random, int level, int rounds);
// Deals the match's next round from the generator's seeds; false, with nothing dealt, once the
// board is full in the match's last round.
bool StartNextSeededRound(CGame& game, std::mt19937& random);
// The largest tray number that lies strictly inside the bounds of some empty square; 0 if none.
int LargestFittingNumber(const CGame& game);
// A random move that the rules accept, placed through the game.
void PlayRandomMove(CGame& game, std::mt19937& random);
// The computer's move at a level, placed through the game; returns the number.
int PlayComputerMove(CGame& game, int level);

// Positions of seeded matches between random moves and computer moves at level 1, taken
// before every move: openings, middle games and ends of rounds alike.
std::vector<Position> SelfPlayPositions(unsigned seed, int count);

// The run's seed: the environment variable if set, else a fixed default. Printed so a
// failing run can be repeated.
unsigned SeedFromEnvironment(const char* variable, unsigned fallback);
int CountFromEnvironment(const char* variable, int fallback);

// A search that answers the side to move's choice at a level.
using Chooser = std::function<Move(CGame& game, int level)>;
// Told each position's index, the game in that position and the choices at levels 1 to 4.
using ChoiceVisitor = std::function<void(int index, const CGame& game, const LevelChoices&)>;

// Seeded self-play for comparing choices: every position is searched at every level, then
// half the time a random legal move is played, else the choice of a random level.
void PlayChoiceSelfPlay(unsigned seed, int positions, const Chooser& choose,
                        const ChoiceVisitor& visit);
// One digest of the choices of each block of positions of that self-play, in order.
std::vector<std::uint64_t> ChoiceDigests(unsigned seed, int positions, int block,
                                         const Chooser& choose);
