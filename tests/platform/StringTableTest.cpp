// The string table's texts, and those with places for the texts the program fills in.
#include "StringTable.h"
#include "StringIds.h"

#include <gtest/gtest.h>

TEST(StringTable, FillsEachPlaceOnceAndLeavesMarkersInsideTheFilledTexts) {
    EXPECT_EQ(LoadString(IDS_MATCH_FILE_LINE), "line %1: %2");
    EXPECT_EQ(FormatString(IDS_MATCH_FILE_LINE, {"7", "place: refused"}), "line 7: place: refused");
    EXPECT_EQ(FormatString(IDS_MATCH_FILE_LINE, {"%2", "100% %1"}), "line %2: 100% %1");
    EXPECT_EQ(FormatString(IDS_MATCH_FILE_LINE, {"3"}), "line 3: %2") << "a place left unfilled";
}
