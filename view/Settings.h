// The six settings the view keeps between runs, with their defaults.
#pragma once

#include "MatchLimits.h"

// The animation qualities: frames per fifth of an animation. The menu shows them as Draft,
// Normal and Proof; the names here follow their commands' ids (ID_ANIME_NOMAL).
inline constexpr int kAnimeDraft = 5;
inline constexpr int kAnimeNomal = 10;
inline constexpr int kAnimeProof = 15;

struct Settings {
    int anime = kAnimeNomal;
    int sound = 1;
    // The computer level for the next match; kTwoPersons for two persons.
    int level = kMinLevel;
    int rounds = kMaxRounds;
    int undo = 1;
    int navi = 1;
    friend bool operator==(const Settings&, const Settings&) = default;
};
