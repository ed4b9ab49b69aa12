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
// The introduction's full path stands on a line of its own.
inline constexpr int IDS_NO_BROWSER = 1103;
// The settings file's path, then why it was not saved.
inline constexpr int IDS_SETTINGS_NOT_SAVED = 1104;

// The match files. Their texts hold %1, %2... for what the program fills in.
inline constexpr int IDS_MATCH_FILTER = 1105;
inline constexpr int IDS_OPEN_MATCH_TITLE = 1106;
inline constexpr int IDS_SAVE_MATCH_TITLE = 1107;
inline constexpr int IDS_MATCH_NOT_OPENED = 1108;
// The same, when no match is on the board.
inline constexpr int IDS_MATCH_NOT_OPENED_EMPTY_BOARD = 1131;
inline constexpr int IDS_MATCH_FILE_LINE = 1109;
inline constexpr int IDS_MATCH_NOT_SAVED = 1110;
inline constexpr int IDS_MATCH_NOT_KEPT = 1111;
inline constexpr int IDS_NO_STATE_FOLDER = 1112;
// The result box: both totals, their difference, the rank and the password.
inline constexpr int IDS_RESULT_TEXT = 1113;
// Why a file was neither read nor written: its kind, or where its link leads.
inline constexpr int IDS_NOT_REGULAR_FILE = 1114;
inline constexpr int IDS_LINK_LEAVES_FOLDER = 1115;
// Said once, when the first hint of a match that could earn the result box is shown.
inline constexpr int IDS_HINT_EARNS_NO_RESULT = 1132;

// Why a match file holds no match, one text per problem; a line's reason begins with its
// command, and a square is named by its row and column counted from 1.
inline constexpr int IDS_MATCH_TOO_LARGE = 1401;
inline constexpr int IDS_MATCH_EMPTY = 1402;
inline constexpr int IDS_MATCH_HOLDS_NONE = 1403;
inline constexpr int IDS_MATCH_OTHER_FORMAT = 1404;
inline constexpr int IDS_MATCH_NOT_A_MATCH_FILE = 1405;
inline constexpr int IDS_MATCH_LINE_TOO_LONG = 1406;
inline constexpr int IDS_MATCH_NOT_A_COMMAND = 1407;
inline constexpr int IDS_MATCH_NEW_MATCH_NOT_FIRST = 1408;
inline constexpr int IDS_MATCH_SECOND_MATCH = 1409;
inline constexpr int IDS_MATCH_ARGUMENT_COUNT = 1410;
inline constexpr int IDS_MATCH_SEEDS_MISSING = 1411;
inline constexpr int IDS_MATCH_OTHER_HINT = 1412;
inline constexpr int IDS_MATCH_NOT_A_NUMBER = 1413;
inline constexpr int IDS_MATCH_OUT_OF_RANGE = 1414;
inline constexpr int IDS_MATCH_SEED_TWICE = 1415;
inline constexpr int IDS_MATCH_ROUND_IN_PLAY = 1416;
inline constexpr int IDS_MATCH_OVER = 1417;
inline constexpr int IDS_MATCH_BOARD_FULL = 1418;
inline constexpr int IDS_MATCH_OFF_BOARD = 1419;
inline constexpr int IDS_MATCH_NO_SUCH_NUMBER = 1420;
inline constexpr int IDS_MATCH_NUMBER_ON_BOARD = 1421;
inline constexpr int IDS_MATCH_SQUARE_TAKEN = 1422;
inline constexpr int IDS_MATCH_SQUARE_BLOCKED = 1423;
inline constexpr int IDS_MATCH_SQUARE_OPEN = 1424;
inline constexpr int IDS_MATCH_OUTSIDE_BOUNDS = 1425;
inline constexpr int IDS_MATCH_NOTHING_TO_UNDO = 1426;
// The numbers of a match file's lines, as its reasons name them.
inline constexpr int IDS_ARGUMENT_LEVEL = 1441;
inline constexpr int IDS_ARGUMENT_ROUNDS = 1442;
// A seed, "%1" standing for its place among the nine.
inline constexpr int IDS_ARGUMENT_SEED = 1443;
inline constexpr int IDS_ARGUMENT_COLUMN = 1444;
inline constexpr int IDS_ARGUMENT_ROW = 1445;
inline constexpr int IDS_ARGUMENT_NUMBER = 1446;
inline constexpr int IDS_ARGUMENT_X = 1447;
inline constexpr int IDS_ARGUMENT_Y = 1448;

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
