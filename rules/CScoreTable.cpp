// The running scores of the round in play and the recorded results of rounds 1 to 4.
#include "CScoreTable.h"

#include <cassert>

namespace {
// Keeps both sides' points for the round in play apart from a grid of results by round. Add and
// Subtract touch only the running pair, and GetTotals sums only the grid, so points count towards
// the totals once RecordRound has copied them.
int SideIndex(int side) {
    return side == 0 ? 0 : 1;
}
} // namespace

void CScoreTable::SetRunning(int a, int b) {
    m_running[0] = a;
    m_running[1] = b;
}

void CScoreTable::GetRunning(int& a, int& b) const {
    a = m_running[0];
    b = m_running[1];
}

void CScoreTable::Add(int points, int side) {
    m_running[SideIndex(side)] += points;
}

void CScoreTable::Subtract(int points, int side) {
    m_running[SideIndex(side)] -= points;
}

// Round 1 goes to index 0. The running scores stay as they are, so ClearRound can take the result
// back without losing them.
void CScoreTable::RecordRound(int round) {
    assert(round >= 1 && round <= kMaxRounds);
    m_results[0][round - 1] = m_running[0];
    m_results[1][round - 1] = m_running[1];
}

void CScoreTable::ClearRound(int round) {
    assert(round >= 1 && round <= kMaxRounds);
    m_results[0][round - 1] = 0;
    m_results[1][round - 1] = 0;
}

void CScoreTable::GetRound(int index, int& a, int& b) const {
    assert(index >= 0 && index < kMaxRounds);
    a = m_results[0][index];
    b = m_results[1][index];
}

void CScoreTable::GetTotals(int& a, int& b) const {
    a = b = 0;
    for (int i = 0; i < kMaxRounds; ++i) {
        a += m_results[0][i];
        b += m_results[1][i];
    }
}
