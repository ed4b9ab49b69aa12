// Match situations for the view's tests, reached through the real rules: given seeds, real
// placements.
#pragma once

#include "CGame.h"

#include <array>
#include <string>

inline constexpr std::array<int, kSeedCount> kTestSeeds = {3, 12, 20, 7, 15, 24, 1, 10, 18};

// NewMatch, NextRound and StartRound with the test seeds.
void StartMatch(CGame& game, int level, int rounds);
// NextRound and StartRound with the test seeds.
void StartNextRound(CGame& game);
// Places the choice-th of the legal (number, square) pairs, counted modulo their number, for
// the side to move, as a drop at the square's centre; false when nothing can be placed.
bool PlaceChoice(CGame& game, unsigned choice);
bool PlaceFirstLegal(CGame& game);
void PlayOutRound(CGame& game);
// Plays every remaining round of the match to its full board.
void PlayOutMatch(CGame& game);

enum class Outcome { Side0Wins, Side1Wins, Tie };
// Sets up a one-round match and plays it out with seeded choices until its totals give the
// outcome; the choices are reproducible, so the same match comes out on every run.
void PlayMatchEndingIn(CGame& game, int level, Outcome outcome);

// Board, blockers, bounds, tray, scores, rounds, level and whose turn, as the engine shows them.
std::string EnginePosition(CGame& game);
