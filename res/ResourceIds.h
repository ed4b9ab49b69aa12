// Numeric ids of the program's pictures, toolbar strip, icon and wave sounds.
#pragma once

// The main window's menu, accelerator table, toolbar and icon share one id.
inline constexpr int kMainResource = 128;
inline constexpr int kToolbarBitmap = kMainResource;
inline constexpr int kMainIcon = kMainResource;

inline constexpr int kBackgroundPicture = 130;
inline constexpr int kDrawPicture = 131;
// Tile pictures by index: 0 the blocker, 1 to 25 the numbers.
inline constexpr int kFirstTilePicture = 132;
inline constexpr int kTileCount = 26;
inline constexpr int kWinPicture = 158;
inline constexpr int kRoundEmblemPicture = 159;
inline constexpr int kLosePicture = 160;
inline constexpr int kTitlePicture = 206;

constexpr int TilePicture(int index) {
    return kFirstTilePicture + index;
}

inline constexpr int kUndoWave = 133;
inline constexpr int kResetWave = 135;
inline constexpr int kPlaceWave = 136;
inline constexpr int kFinishWave = 137;
inline constexpr int kOpeningWave = 140;
inline constexpr int kResultWave = 143;

// Every picture is drawn at each of these multiples of the scene's pixel grid: 1 for the scene's
// own pixels, 2 and 3 for screens with two or three device pixels to each of them.
inline constexpr int kPictureScales[] = {1, 2, 3};

// The edge lengths, in pixels, of the icon's pictures: the usual sizes of a desktop's icon theme.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256, 512};
