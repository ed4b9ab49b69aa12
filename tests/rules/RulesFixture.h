// Helpers for rules tests: dealing given seeds and placing numbers square by square.
#pragma once

#include "CGame.h"

#include <array>
#include <random>
#include <string>
#include <vector>

using Seeds = std::array<int, kSeedCount>;

// New match at level with rounds, round 1 dealt with the given seeds.
void StartMatch(CGame& game, int level, int rounds, const Seeds& seeds);
// The same, round 1 dealt at random as in the game: NewMatch, NextRound, StartRound.
void StartMatch(CGame& game, int level, int rounds);
// Holds n and drops it on the centre of (col, row) for the side to move.
bool PlaceAt(CGame& game, int col, int row, int n);
// Everything a player could observe: board, blockers, bounds, tray, scores, turn and round.
std::string Snapshot(const CGame& game);
// The tray's numbers before the end mark.
std::string TrayText();
struct Move {
    int col, row, number;
};

// Every legal drop of the position: squares column by column, numbers ascending.
std::vector<Move> LegalMoves(const CGame& game);
// A random one of them, from a seeded generator.
Move RandomLegalMove(const CGame& game, std::mt19937& random);
// Plays random legal moves until the board is full.
void PlayOutRound(CGame& game, std::mt19937& random);
// Whether any empty square accepts some tray number under the strict fitting rule.
bool SomeSquareAcceptsSomeNumber(const CGame& game);
