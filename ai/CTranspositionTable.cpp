// The Master search's memory of positions searched, one entry per place, the newest kept.
#include "CTranspositionTable.h"

CTranspositionTable::CTranspositionTable(int bits)
    : m_entries(std::size_t{1} << bits), m_mask((std::uint64_t{1} << bits) - 1) {}

const CTranspositionTable::Entry* CTranspositionTable::Find(std::uint64_t key) const {
    const Entry& entry = m_entries[key & m_mask];
    return entry.bound != Bound::kNone && entry.key == key ? &entry : nullptr;
}

void CTranspositionTable::Store(const Entry& entry) {
    m_entries[entry.key & m_mask] = entry;
}
