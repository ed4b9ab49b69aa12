// Grades a margin in steps of 20 points with plus signs for each 4, and picks its password.
#include "ResultGrade.h"

#include "StringIds.h"
#include "StringTable.h"

#include <algorithm>
#include <cassert>

namespace {

// Turns a match margin into a rank and a password by whole-number division, each capped at the
// last entry of its table. ResultText works out the margin once and hands it to both RankFor and
// PasswordFor, so the figures it shows agree. The margin must not be negative, as it leads to a
// table index.
constexpr int kPointsPerGrade = 20;
constexpr int kPointsPerPlus = 4;
constexpr std::string_view kGradeLetters = "DCBAS";
constexpr int kTopGrade = static_cast<int>(kGradeLetters.size()) - 1;
// Beyond this many plus signs the rank writes their count instead.
constexpr int kMostPlusSigns = 5;

} // namespace

// The position in the table is the margin divided by 4, so moving an entry changes which margins
// earn it.
const std::array<std::string_view, kPasswordCount> kPasswords = {
    "balance", "cabinet", "dolphin", "emerald", "fortune", "garland", "harvest", "imagine",
    "jasmine", "kingdom", "lantern", "meadows", "nucleus", "orchard", "pilgrim", "quarter",
    "rainbow", "saffron", "thunder", "unicorn", "venture", "whisper", "warbler", "yardarm",
    "zealous", "amateur", "blossom", "crystal", "diamond", "eclipse", "falcons",
};

std::string RankFor(int margin) {
    assert(margin >= 0);
    const int grade = std::min(margin / kPointsPerGrade, kTopGrade);
    // A margin of 47 gives grade 2, "B", with 7 points left and so one plus: "B+". Below "S" at
    // most 19 points remain, which is four signs; "S" has no upper limit, so 110 leaves 30 points
    // and gives "S+7".
    const int plusSigns = (margin - kPointsPerGrade * grade) / kPointsPerPlus;
    std::string rank(1, kGradeLetters[grade]);
    if (plusSigns > kMostPlusSigns) {
        return rank + "+" + std::to_string(plusSigns);
    }
    return rank + std::string(plusSigns, '+');
}

std::string PasswordFor(int margin) {
    assert(margin >= 0);
    const int index = std::min(margin / kPointsPerPlus, kPasswordCount - 1);
    return std::string(kPasswords[index]);
}

std::string ResultText(int playerTotal, int computerTotal) {
    const int margin = playerTotal - computerTotal;
    return FormatString(IDS_RESULT_TEXT,
                        {std::to_string(playerTotal), std::to_string(computerTotal),
                         std::to_string(margin), RankFor(margin), PasswordFor(margin)});
}
