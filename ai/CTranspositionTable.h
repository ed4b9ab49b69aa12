// The Master search's memory of positions searched: value, its kind and depth, and best move.
#pragma once

#include "CMasterPosition.h"

#include <cstdint>
#include <vector>

class CTranspositionTable {
public:
    // What the stored value is: the position's value, or a bound on it from a cut-off.
    enum class Bound : std::uint8_t { kNone, kExact, kLower, kUpper };
    // The depth of a value found without reaching the search's horizon: the value of the
    // rest of the round, good at every depth.
    static constexpr int kSolvedDepth = 100;

    struct Entry {
        std::uint64_t key = 0;
        std::int16_t value = 0;
        std::int8_t depth = 0;
        Bound bound = Bound::kNone;
        MasterMove move;
    };

    // A table of 2^bits entries, all empty: made once for a move's search.
    explicit CTranspositionTable(int bits);
    // The entry stored for the key, or none.
    const Entry* Find(std::uint64_t key) const;
    // Stores the entry in the key's place, over whatever stood there.
    void Store(const Entry& entry);

private:
    std::vector<Entry> m_entries;
    std::uint64_t m_mask;
};
