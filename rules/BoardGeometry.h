// Where the board's squares lie in the scene: the constants that map pixels and squares.
#pragma once

inline constexpr int kBoardSize = 5;
inline constexpr int kSquareCount = kBoardSize * kBoardSize;
inline constexpr int kTileSize = 32;
inline constexpr int kSquarePitch = 35;
inline constexpr int kBoardLeft = 117;
inline constexpr int kBoardTop = 76;

// Squares are stored column + 5 * row.
constexpr int SquareIndex(int col, int row) {
    return col + kBoardSize * row;
}
constexpr int SquareLeft(int col) {
    return kBoardLeft + kSquarePitch * col;
}
constexpr int SquareTop(int row) {
    return kBoardTop + kSquarePitch * row;
}
constexpr int SquareCentreX(int col) {
    return SquareLeft(col) + kTileSize / 2;
}
constexpr int SquareCentreY(int row) {
    return SquareTop(row) + kTileSize / 2;
}
