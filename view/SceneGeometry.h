// Where the parts of the scene lie: its size, the board's squares and the tray's slots.
#pragma once

#include "BoardGeometry.h"

inline constexpr int kSceneWidth = 328;
inline constexpr int kSceneHeight = 346;

// The tray shows its numbers two per row on the panel left of the board.
inline constexpr int kTraySlotColumns = 2;
inline constexpr int kTrayLeft[kTraySlotColumns] = {14, 49};
inline constexpr int kTrayTop = 22;
inline constexpr int kTrayPitch = 35;

struct ScenePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// The top-left pixel of a square's tile.
constexpr ScenePoint SquareToPixel(int col, int row) {
    return {SquareLeft(col), SquareTop(row)};
}

// The top-left pixel of the tray slot at position k of the tray.
constexpr ScenePoint TraySlotOrigin(int k) {
    return {kTrayLeft[k % kTraySlotColumns], kTrayTop + kTrayPitch * (k / kTraySlotColumns)};
}

// The panel above the board: the round's emblem between the two sides' labels, each with its
// score below it, centred on the side's x.
inline constexpr ScenePoint kEmblemAt{186, 13};
inline constexpr int kSideCentreX[2] = {140, 270};
inline constexpr int kSideLabelTop = 10;
inline constexpr int kScoreTop = 30;
inline constexpr int kScoreHeight = 30;

// The scene's messages (the round's end, the computer's thinking) are centred on this point's x,
// their tops on its y.
inline constexpr ScenePoint kMessageAt{164, 164};
inline constexpr int kMessageHeight = 25;

// One pixel from at towards target along each axis that still differs: a slide between two
// points runs diagonally until one coordinate is reached, then straight on.
constexpr ScenePoint StepTowards(ScenePoint at, ScenePoint target) {
    const auto step = [](int from, int to) {
        return from < to ? from + 1 : from > to ? from - 1 : from;
    };
    return {step(at.x, target.x), step(at.y, target.y)};
}
