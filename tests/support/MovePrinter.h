// How tests print a move when an expectation about it fails.
#pragma once

#include "Move.h"

#include <ostream>

inline void PrintTo(const Move& move, std::ostream* out) {
    *out << move.number << " on (" << move.col << "," << move.row << ")";
}
