// What a match can be: the computer's levels, two persons, and the number of rounds.
#pragma once

// Level 0 means two persons share the mouse; 1 to 4 the classic look-ahead plays side 1 at
// that level, and kMasterLevel the Master search. kMaxLevel is the classic opponent's top
// level: the one the settings file keeps, the hint uses and the result box asks for.
inline constexpr int kTwoPersons = 0;
inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 4;
inline constexpr int kMasterLevel = kMaxLevel + 1;

inline constexpr int kMinRounds = 1;
inline constexpr int kMaxRounds = 4;

// A level at which the computer plays: a classic level or Master.
constexpr bool IsComputerLevel(int level) {
    return level >= kMinLevel && level <= kMasterLevel;
}
constexpr bool IsMatchLevel(int level) {
    return level == kTwoPersons || IsComputerLevel(level);
}
constexpr bool IsMatchLength(int rounds) {
    return rounds >= kMinRounds && rounds <= kMaxRounds;
}
