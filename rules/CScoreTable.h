// The running scores of the round in play and the recorded results of rounds 1 to 4.
#pragma once

#include "MatchLimits.h"

class CScoreTable {
public:
    void SetRunning(int a, int b);
    void GetRunning(int& a, int& b) const;
    // Side 0 changes the first running score, any other side the second.
    void Add(int points, int side);
    void Subtract(int points, int side);
    // Copies the running scores into round's results (round counts from 1).
    void RecordRound(int round);
    void ClearRound(int round);
    // The results of round index + 1.
    void GetRound(int index, int& a, int& b) const;
    void GetTotals(int& a, int& b) const;

    int m_running[2] = {0, 0};
    int m_results[2][kMaxRounds] = {};
};
