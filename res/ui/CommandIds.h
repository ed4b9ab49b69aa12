// The ids of the commands that the menu, the toolbar and the accelerators issue.
#pragma once

// Compile-time constants with distinct values, so one number names one command wherever it is
// issued. The values follow no order: the ID_ANIME ids are 40009, 40014 and 40010, and a range
// test from 40009 to 40014 would also take in ID_SOUND_ON and ID_SOUND_OFF, 40012 and 40013.
inline constexpr int ID_GAME_NEW = 40006;
inline constexpr int ID_GAME_RESET = 32778;
inline constexpr int ID_GAME_UNDO = 40007;
inline constexpr int ID_GAME_REDO = 40015;
inline constexpr int ID_GAME_HINT = 40016;
inline constexpr int ID_GAME_CONTINUE = 40017;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_ANIME_DRAFT = 40009;
inline constexpr int ID_ANIME_NOMAL = 40014;
inline constexpr int ID_ANIME_PROOF = 40010;
inline constexpr int ID_SOUND_ON = 40012;
inline constexpr int ID_SOUND_OFF = 40013;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_ZOOM_IN = 40101;
inline constexpr int ID_VIEW_ZOOM_OUT = 40102;
inline constexpr int ID_VIEW_ACTUAL_SIZE = 40103;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP_INTRODUCTION = 32771;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
