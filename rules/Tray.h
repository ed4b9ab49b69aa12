// The tray of unplaced numbers (g_tray) and the number picked up (g_heldNumber).
#pragma once

#include <span>

// Slot count of g_tray: 25 numbers, the end mark, and one slot that always holds 0.
inline constexpr int kTraySlots = 27;
// Closes the tray's numbers; it is never a number of the game.
inline constexpr int kEndMark = 26;

// The unplaced numbers in ascending order, then kEndMark, then 0 in every later slot.
extern int g_tray[kTraySlots];
// The number held by the pointer; 0 when nothing is held.
extern int g_heldNumber;

// Writes 1..25 and the end mark into slots 0..25; slot 26 keeps its 0.
void RefillTray();
// The number of entries before the first 0: the unplaced numbers plus the end mark.
int TrayCount();
// The entry at index r mod (count - 1): never the end mark. Does not remove it.
int DrawFromTray(unsigned r);
// Takes n out, moving every later entry one slot down; nothing when n is not there.
void RemoveFromTray(int n);
// Puts n (a number that is on the board) back at its sorted place.
void ReturnToTray(int n);
// The unplaced numbers: the tray's entries before the end mark, ascending; none before the first
// deal.
std::span<const int> TrayNumbers();
// True when n is one of the tray's numbers before the end mark.
bool TrayHolds(int n);
// True when some tray entry t satisfies lower < t < upper; the end mark never does, since
// no upper bound exceeds it.
bool TrayHasEntryBetween(int lower, int upper);
