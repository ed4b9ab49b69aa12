// Positions for the computer opponent's tests: hand-made, taken from a game, or from self-play.
#include "AiFixture.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <sstream>

// Makes Position snapshots and plays seeded matches for the tests. Snapshots are parsed from text
// or copied from a CGame, whose tray is read from the global g_tray; InstallTray overwrites that
// same global. The seeded helpers share one generator handed down by reference, so an extra draw
// in one of them shifts the draws after it. PlayChoiceSelfPlay runs the matches and shows each
// position to a visitor, and ChoiceDigests is built on top of it.
Position ParseBoard(const std::string& squares, const std::vector<int>& trayNumbers) {
    Position position;
    std::istringstream in(squares);
    std::array<bool, kEndMark> onBoard{};
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            std::string token;
            in >> token;
            assert(!token.empty());
            const int i = SquareIndex(col, row);
            // A blocker counts as occupied while its number stays 0, which tells it from a placed
            // number.
            position.occupied[i] = token != ".";
            if (token != "." && token != "*") {
                position.number[i] = std::stoi(token);
                onBoard[position.number[i]] = true;
            }
        }
    std::vector<int> tray = trayNumbers;
    if (tray.empty())
        for (int n = 1; n < kEndMark; ++n)
            if (!onBoard[n])
                tray.push_back(n);
    // The end mark follows the last number; the slots after it keep their zeros.
    tray.push_back(kEndMark);
    std::copy(tray.begin(), tray.end(), position.tray.begin());
    return position;
}

// Copies everything, so later moves in the game leave the Position as it was. The tray comes from
// g_tray and not from the game passed in, so g_tray must still hold that game's tray.
Position PositionOf(const CGame& game) {
    Position position;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const CCell* square = game.Cell(col, row);
            const int i = SquareIndex(col, row);
            position.number[i] = square->m_number;
            position.occupied[i] = !square->IsEmpty();
            position.lower[i] = square->m_lower;
            position.upper[i] = square->m_upper;
        }
    std::copy(g_tray, g_tray + kTraySlots, position.tray.begin());
    return position;
}

void InstallTray(const Position& position) {
    std::copy(position.tray.begin(), position.tray.end(), g_tray);
}

// Taking the front of a full shuffle rules out repeats without any checking. How std::shuffle
// draws is left to the standard library, so one seed may deal differently under another library.
std::array<int, kSeedCount> RandomSeeds(std::mt19937& random) {
    std::array<int, kEndMark - 1> numbers;
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::array<int, kSeedCount> seeds;
    std::copy_n(numbers.begin(), kSeedCount, seeds.begin());
    return seeds;
}

void StartSeededMatch(CGame& game, std::mt19937& random, int level, int rounds) {
    // This draw comes before those of RandomSeeds; swapping them would change the deals that a
    // given seed produces.
    game.NewMatch(level, rounds, random());
    game.GiveSeeds(RandomSeeds(random));
    game.NextRound();
    game.StartRound();
}

bool StartNextSeededRound(CGame& game, std::mt19937& random) {
    // Tested before any draw, so a refusal leaves the generator where it was.
    if (game.IsMatchOver())
        return false;
    game.GiveSeeds(RandomSeeds(random));
    game.NextRound();
    game.StartRound();
    return true;
}

int LargestFittingNumber(const CGame& game) {
    // Goes down from the high end of the tray, so the first number that fits a square is the
    // answer. This relies on the tray being in rising order.
    for (int i = TrayCount() - 2; i >= 0; --i)
        for (int col = 0; col < kBoardSize; ++col)
            for (int row = 0; row < kBoardSize; ++row)
                if (game.Cell(col, row)->Fits(g_tray[i]))
                    return g_tray[i];
    return 0;
}

void PlayRandomMove(CGame& game, std::mt19937& random) {
    const std::vector<Move> moves = game.LegalMoves();
    // The caller must make sure a move exists: with an empty list, size() - 1 would wrap round.
    assert(!moves.empty());
    const Move move =
        moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
    // The move is made outside the assert, so that it still happens in a build where NDEBUG
    // removes asserts.
    const bool placed = game.PlaceOn(move);
    assert(placed);
    (void)placed;
}

int PlayComputerMove(CGame& game, int level) {
    const Move choice = game.ChooseMove(level);
    const bool placed = game.PlaceOn(choice);
    assert(placed);
    (void)placed;
    return choice.number;
}

std::vector<Position> SelfPlayPositions(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<Position> positions;
    CGame game;
    // Starts one-round matches until there are enough positions; the last match may be cut short.
    while (static_cast<int>(positions.size()) < count) {
        StartSeededMatch(game, random, 1, 1);
        while (!game.IsBoardFull() && static_cast<int>(positions.size()) < count) {
            positions.push_back(PositionOf(game));
            if (random() % 2 == 0)
                PlayRandomMove(game, random);
            else
                PlayComputerMove(game, 1);
        }
    }
    return positions;
}

unsigned SeedFromEnvironment(const char* variable, unsigned fallback) {
    const char* text = std::getenv(variable);
    // A variable that is set but does not start with a number gives seed 0, not the fallback.
    const unsigned seed = text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
    std::cout << variable << "=" << seed << " (set it to repeat this run)\n";
    return seed;
}

int CountFromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

void PlayChoiceSelfPlay(unsigned seed, int positions, const Chooser& choose,
                        const ChoiceVisitor& visit) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> levels(kMinLevel, kMaxLevel);
    CGame game;
    // The index runs on across matches and is raised only by the inner loop.
    for (int index = 0; index < positions;) {
        StartSeededMatch(game, random, kMaxLevel, 1);
        for (; !game.IsBoardFull() && index < positions; ++index) {
            LevelChoices choices;
            // All levels are asked before a move is made, so their choices belong to the same
            // position. choose must therefore leave the game as it found it.
            for (int level = kMinLevel; level <= kMaxLevel; ++level)
                choices[level - 1] = choose(game, level);
            visit(index, game, choices);
            // The move played may be one of the choices, so a choice that changes can alter every
            // position after it.
            if (random() % 2 == 0)
                PlayRandomMove(game, random);
            else
                game.PlaceOn(choices[levels(random) - 1]);
        }
    }
}

std::vector<std::uint64_t> ChoiceDigests(unsigned seed, int positions, int block,
                                         const Chooser& choose) {
    // FNV-1a over the level, square and number of every choice of a block.
    constexpr std::uint64_t kOffset = 14695981039346656037u;
    constexpr std::uint64_t kPrime = 1099511628211u;
    std::vector<std::uint64_t> digests;
    PlayChoiceSelfPlay(seed, positions, choose,
                       [&](int index, const CGame&, const LevelChoices& choices) {
                           // A new digest starts at index 0, block, 2 * block and so on. With 7
                           // positions and blocks of 3 there are three digests, the last covering
                           // one position.
                           if (index % block == 0)
                               digests.push_back(kOffset);
                           // Taken after the push, which may move the vector's storage. Index 0
                           // always pushes, so there is a last element.
                           std::uint64_t& digest = digests.back();
                           // The hash depends on order, so the levels and the four values must
                           // keep theirs for recorded digests to match. Only the low eight bits of
                           // each value count.
                           for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                               const Move& choice = choices[level - 1];
                               for (int value : {level, choice.col, choice.row, choice.number})
                                   digest = (digest ^ static_cast<std::uint8_t>(value)) * kPrime;
                           }
                       });
    return digests;
}
