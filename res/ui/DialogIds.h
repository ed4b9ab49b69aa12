// The ids of the dialog templates and of the controls the program addresses in them.
#pragma once

// The title picture, shown as the splash and as the About box.
inline constexpr int IDD_TITLE = 100;

// The New Game box.
inline constexpr int IDD_NEW_GAME = 200;
inline constexpr int IDC_VS_COMPUTER = 1000;
inline constexpr int IDC_VS_MAN = 1001;
inline constexpr int IDC_LEVEL_SLIDER = 1002;
inline constexpr int IDC_ROUNDS_SLIDER = 1003;
inline constexpr int IDC_ROUNDS_NUMBER = 1004;
inline constexpr int IDC_LEVEL_NUMBER = 1005;
inline constexpr int IDC_LEVEL_CAPTION = 1006;
inline constexpr int IDC_UNDO_ON = 1007;
inline constexpr int IDC_UNDO_OFF = 1008;
inline constexpr int IDC_NAVI_ON = 1009;
inline constexpr int IDC_NAVI_OFF = 1010;
// Master, chosen instead of the slider's level, and its name, shown instead of the level's
// number.
inline constexpr int IDC_LEVEL_MASTER = 1011;
inline constexpr int IDC_LEVEL_NAME = 1012;

// The result box after a qualifying match.
inline constexpr int IDD_RESULT = 203;
inline constexpr int IDC_RESULT_TEXT = 1014;
