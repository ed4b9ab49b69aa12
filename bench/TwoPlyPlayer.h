// The strength benchmark's yardstick: a player that weighs each move against the best reply.
#pragma once

#include "CGame.h"

// The move of the side to move whose points (twice the number when it fills the board) less
// the best points the other side can score at once in reply are the most; among equals, the
// first with the squares in column order and each square's numbers ascending.
Move TwoPlyMove(const CGame& game);
