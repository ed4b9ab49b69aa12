// What a match can be: the computer's levels, two persons, and the number of rounds.
#pragma once

// Level 0 means two persons share the mouse; 1 to 4 the computer plays side 1 at that level.
inline constexpr int kTwoPersons = 0;
inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 4;

inline constexpr int kMinRounds = 1;
inline constexpr int kMaxRounds = 4;

constexpr bool IsMatchLevel(int level) {
    return level == kTwoPersons || (level >= kMinLevel && level <= kMaxLevel);
}
constexpr bool IsMatchLength(int rounds) {
    return rounds >= kMinRounds && rounds <= kMaxRounds;
}
