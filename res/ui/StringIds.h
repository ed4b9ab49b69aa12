// The ids of the string-table entries the program reads besides its commands' prompts.
#pragma once

#include "ResourceIds.h"

// The application's title, which captions every message box.
inline constexpr int IDS_APP_TITLE = 57344;
// The document template's description; its first part is the main window's caption.
inline constexpr int IDS_MAIN_DOCUMENT = kMainResource;
inline constexpr int IDS_FAILED_TO_CREATE_DOC = 61700;

inline constexpr int IDS_INTRODUCTION_QUESTION = 1101;
inline constexpr int IDS_HELP_NOT_FOUND = 1102;
inline constexpr int IDS_NO_BROWSER = 1103;
// The settings file's path, then why it was not saved.
inline constexpr int IDS_SETTINGS_NOT_SAVED = 1104;

// The match files. Their texts hold %1, %2... for what the program fills in.
inline constexpr int IDS_MATCH_FILTER = 1105;
inline constexpr int IDS_OPEN_MATCH_TITLE = 1106;
inline constexpr int IDS_SAVE_MATCH_TITLE = 1107;
inline constexpr int IDS_MATCH_NOT_OPENED = 1108;
inline constexpr int IDS_MATCH_FILE_LINE = 1109;
inline constexpr int IDS_MATCH_NOT_SAVED = 1110;
inline constexpr int IDS_MATCH_NOT_KEPT = 1111;
inline constexpr int IDS_NO_STATE_FOLDER = 1112;
// The result box: both totals, their difference, the rank and the password.
inline constexpr int IDS_RESULT_TEXT = 1113;
// Why a file was neither read nor written: its kind, or where its link leads.
inline constexpr int IDS_NOT_REGULAR_FILE = 1114;
inline constexpr int IDS_LINK_LEAVES_FOLDER = 1115;

// The texts drawn in the scene, which keep their English words in every language.
inline constexpr int IDS_SIDE_PLAYER = 1201;
// The computer's side, "%d" standing for its level.
inline constexpr int IDS_SIDE_COMPUTER = 1202;
inline constexpr int IDS_SIDE_PLAYER1 = 1203;
inline constexpr int IDS_SIDE_PLAYER2 = 1204;
inline constexpr int IDS_TABLE_TOTAL = 1205;
inline constexpr int IDS_NEXT_ROUND = 1206;
inline constexpr int IDS_THINKING = 1207;
inline constexpr int IDS_FINISH = 1208;

// What screen readers are told of the scene and of what happens in the match, in the program's
// language; %1, %2... stand for what the program fills in.
inline constexpr int IDS_TELL_SCENE = 1301;
inline constexpr int IDS_TELL_KEYS = 1302;
inline constexpr int IDS_TELL_BOARD = 1303;
inline constexpr int IDS_TELL_TRAY = 1304;
inline constexpr int IDS_TELL_SQUARE = 1305;
inline constexpr int IDS_TELL_EMPTY = 1306;
inline constexpr int IDS_TELL_EMPTY_TAKES = 1307;
inline constexpr int IDS_TELL_EMPTY_TAKES_ONE = 1308;
inline constexpr int IDS_TELL_EMPTY_TAKES_NONE = 1334;
inline constexpr int IDS_TELL_BLOCKED = 1309;
inline constexpr int IDS_TELL_CHOSEN = 1310;
inline constexpr int IDS_TELL_CHOSEN_ABSENT = 1311;
inline constexpr int IDS_TELL_HINTED = 1312;
inline constexpr int IDS_TELL_SIDE = 1313;
inline constexpr int IDS_TELL_SIDE_TO_MOVE = 1314;
inline constexpr int IDS_TELL_ROUND = 1315;
inline constexpr int IDS_TELL_NO_MATCH = 1316;
inline constexpr int IDS_TELL_DEALT = 1317;
inline constexpr int IDS_TELL_PLACED = 1318;
inline constexpr int IDS_TELL_BLOCKER = 1319;
inline constexpr int IDS_TELL_FINISH = 1320;
inline constexpr int IDS_TELL_ROUND_OVER = 1321;
inline constexpr int IDS_TELL_NEXT_ROUND = 1322;
inline constexpr int IDS_TELL_MATCH_OVER = 1323;
inline constexpr int IDS_TELL_WINS = 1324;
inline constexpr int IDS_TELL_DRAW = 1325;
inline constexpr int IDS_TELL_MATCH_ENDED = 1326;
inline constexpr int IDS_TELL_NOT_IN_TRAY = 1327;
inline constexpr int IDS_TELL_NOT_EMPTY = 1328;
inline constexpr int IDS_TELL_DOES_NOT_FIT = 1329;
inline constexpr int IDS_TELL_NOTHING_CHOSEN = 1330;
inline constexpr int IDS_TELL_UNDONE = 1331;
inline constexpr int IDS_TELL_REDONE = 1332;
inline constexpr int IDS_TELL_HINT = 1333;
