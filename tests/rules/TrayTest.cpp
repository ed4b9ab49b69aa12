// The tray: refill, seed draws, removal and return, with the end mark always closing it.
#include "Tray.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Checks the global tray slot by slot: ascending numbers, then the end mark, then zeros. Tests set
// the tray directly or refill it before acting, so they do not depend on each other's order. One
// helper copies the whole array and another builds the expected one, so a stale number behind the
// end mark fails as well. The numbers given must be ascending and leave a slot for the mark.
void SetTray(const std::vector<int>& numbers) {
    std::fill(std::begin(g_tray), std::end(g_tray), 0);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        g_tray[i] = numbers[i];
    g_tray[numbers.size()] = kEndMark;
}

std::vector<int> Slots() {
    return std::vector<int>(std::begin(g_tray), std::end(g_tray));
}

// For 2 and 5 this gives 2, 5, the end mark and zeros up to kTraySlots.
std::vector<int> Expected(const std::vector<int>& numbers) {
    std::vector<int> slots(numbers);
    slots.push_back(kEndMark);
    slots.resize(kTraySlots, 0);
    return slots;
}

} // namespace

TEST(Tray, RefillHoldsOneToTwentyFiveThenTheEndMarkThenZero) {
    std::fill(std::begin(g_tray), std::end(g_tray), 0);
    RefillTray();
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(g_tray[i], i + 1);
    EXPECT_EQ(g_tray[26], 0);
    // The count includes the end mark: 25 numbers and one mark.
    EXPECT_EQ(TrayCount(), 26);
}

TEST(Tray, DrawAfterRefillReachesEveryNumberAndNeverTheEndMark) {
    RefillTray();
    std::set<int> drawn;
    // The 200 values run through the 25 remainders eight times, so each number must come up.
    for (unsigned r = 0; r < 200; ++r) {
        const int n = DrawFromTray(r);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 25);
        drawn.insert(n);
    }
    EXPECT_EQ(drawn.size(), 25u);
    EXPECT_EQ(DrawFromTray(24), 25);
    EXPECT_EQ(DrawFromTray(25), 1);
}

TEST(Tray, DrawTakesTheEntryAtTheRemainderOfCountLessOne) {
    SetTray({3, 9, 14});
    EXPECT_EQ(DrawFromTray(0), 3);
    // Count 4 less one is 3, and 4 % 3 is 1, so slot 1 is drawn.
    EXPECT_EQ(DrawFromTray(4), 9);
    // 4294967295 is divisible by 3, so slot 0 is drawn. The remainder must be taken unsigned, as a
    // signed -1 would give a negative index.
    EXPECT_EQ(DrawFromTray(0xFFFFFFFFu), 3);
    EXPECT_EQ(TrayCount(), 4) << "drawing does not remove";
}

TEST(Tray, RemoveAndReturnKeepTheListAscendingAndClosed) {
    struct Case {
        const char* what;
        std::vector<int> before;
        bool remove;
        int n;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"removing the largest moves the end mark down", {2, 5, 9}, true, 9, {2, 5}},
        {"removing from the middle closes the gap", {2, 5, 9}, true, 5, {2, 9}},
        {"removing an absent number changes nothing", {2, 5, 9}, true, 6, {2, 5, 9}},
        {"removing the end mark is not a number's removal", {2, 5}, true, 0, {2, 5}},
        {"removing the only number leaves the end mark first", {7}, true, 7, {}},
        {"returning the largest goes before the end mark", {2, 5}, false, 20, {2, 5, 20}},
        {"returning the smallest goes to slot 0", {2, 5}, false, 1, {1, 2, 5}},
        {"returning between keeps the order", {2, 5, 9}, false, 6, {2, 5, 6, 9}},
        {"returning into an empty tray", {}, false, 13, {13}},
    };
    for (const Case& c : cases) {
        SetTray(c.before);
        if (c.remove)
            RemoveFromTray(c.n);
        else
            ReturnToTray(c.n);
        EXPECT_EQ(Slots(), Expected(c.after)) << c.what;
    }
}

TEST(Tray, WithEveryNumberPlacedOnlyTheEndMarkIsLeft) {
    SetTray({});
    EXPECT_EQ(TrayCount(), 1);
    EXPECT_FALSE(TrayHolds(kEndMark));
    // The upper bound is exclusive, so the mark does not count as an entry below itself.
    EXPECT_FALSE(TrayHasEntryBetween(0, kEndMark));
}

TEST(Tray, HoldsOnlyItsNumbersBeforeTheEndMark) {
    SetTray({4, 8});
    EXPECT_TRUE(TrayHolds(4));
    EXPECT_TRUE(TrayHolds(8));
    EXPECT_FALSE(TrayHolds(5));
    EXPECT_FALSE(TrayHolds(kEndMark));
    EXPECT_FALSE(TrayHolds(0));
}

TEST(Tray, TheEndMarkNeverLiesStrictlyInsideAnyBounds) {
    SetTray({});
    EXPECT_FALSE(TrayHasEntryBetween(25, kEndMark));
    SetTray({10});
    EXPECT_TRUE(TrayHasEntryBetween(9, 11));
    // Both bounds are exclusive: 10 lies between 9 and 11, but not between 10 and 11 or 9 and 10.
    EXPECT_FALSE(TrayHasEntryBetween(10, 11));
    EXPECT_FALSE(TrayHasEntryBetween(9, 10));
}
