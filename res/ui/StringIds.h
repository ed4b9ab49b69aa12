// The ids of the string-table entries the program reads besides its commands' prompts.
#pragma once

// The application's title, which captions every message box.
inline constexpr int IDS_APP_TITLE = 57344;
// The document template's description; its first part is the main window's caption.
inline constexpr int IDS_MAIN_DOCUMENT = 128;
inline constexpr int IDS_FAILED_TO_CREATE_DOC = 61700;

inline constexpr int IDS_INTRODUCTION_QUESTION = 1101;
inline constexpr int IDS_HELP_NOT_FOUND = 1102;
inline constexpr int IDS_NO_BROWSER = 1103;
inline constexpr int IDS_SETTINGS_NOT_SAVED = 1104;
