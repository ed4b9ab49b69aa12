// Helpers for rules tests: dealing given seeds and placing numbers square by square.
#pragma once

#include "CGame.h"

#include <array>
#include <random>
#include <string>
#include <vector>

using Seeds = std::array<int, kSeedCount>;

// The seed of this run's random deals and choices: KAZURO_SOAK_SEED when it is set, else a
// fresh one. It is printed on first use, so that any run can be replayed.
unsigned RunSeed();
// A generator started from the run's seed.
std::mt19937 RunRandom();

// New match at level with rounds, round 1 dealt with the given seeds.
void StartMatch(CGame& game, int level, int rounds, const Seeds& seeds);
// The same, the match's deals drawn from a generator started from dealSeed, as in the game:
// NewMatch, NextRound, StartRound.
void StartMatch(CGame& game, int level, int rounds, unsigned dealSeed);
// Places n on (col, row) for the side to move.
bool PlaceAt(CGame& game, int col, int row, int n);
// Everything a player could observe: board, blockers, bounds, tray, scores, turn and round.
std::string Snapshot(const CGame& game);
// The tray's numbers before the end mark.
std::string TrayText();
// A random one of the game's legal moves, from a seeded generator.
Move RandomLegalMove(const CGame& game, std::mt19937& random);
// Plays random legal moves until the board is full.
void PlayOutRound(CGame& game, std::mt19937& random);
// Whether any empty square accepts some tray number under the strict fitting rule.
bool SomeSquareAcceptsSomeNumber(const CGame& game);
