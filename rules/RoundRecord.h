// One round as it was dealt and played: its seeds in draw order and its moves, oldest first.
#pragma once

#include "CSeedSource.h"
#include "Move.h"

#include <array>
#include <vector>

struct RoundRecord {
    std::array<int, kSeedCount> seeds{};
    std::vector<Move> moves;
    friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};
