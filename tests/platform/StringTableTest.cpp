// The string tables: every text in English and in Japanese, the scene's texts in English in both,
// a language's own tables taking the place of the English ones, and the texts with places for
// what the program fills in.
#include "StringTable.h"
#include "StringIds.h"
#include "qt/UiResource.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(StringTables, EveryTextHasAnEnglishAndAJapaneseForm) {
    const std::map<int, QString> english = StringTable(QStringLiteral("en"));
    const std::map<int, QString> japanese = StringTable(QStringLiteral("ja"));
    // With an empty table the loops below would check nothing and pass.
    ASSERT_FALSE(english.empty());
    for (const auto& [id, text] : english) {
        EXPECT_FALSE(text.isEmpty()) << "string " << id;
        // contains comes first because at throws for an id that is not there.
        EXPECT_TRUE(japanese.contains(id) && !japanese.at(id).isEmpty())
            << "string " << id << " has no Japanese text";
    }
    // The other direction: the loop above cannot see an id that only the Japanese table has.
    for (const auto& [id, text] : japanese)
        EXPECT_TRUE(english.contains(id)) << "string " << id << " is Japanese only";
}

// The places a text holds for what the program fills in ("%1", "%d"), sorted.
QStringList Places(const QString& text) {
    QStringList places;
    // A place is a percent sign with one digit from 1 to 9 or a d right after it. "line %1: %2"
    // gives "%1" and "%2"; the sign in "100% " gives nothing, as a space follows it.
    for (const QRegularExpressionMatch& place :
         QRegularExpression(QStringLiteral("%[1-9d]")).globalMatch(text))
        places << place.captured();
    // A translation may name the places in another order, so "%2 %1" must equal "%1 %2". Repeated
    // places stay in the list, so their number counts too.
    places.sort();
    return places;
}

TEST(StringTables, EachJapaneseTextHoldsThePlacesOfItsEnglishText) {
    const std::map<int, QString> english = StringTable(QStringLiteral("en"));
    const std::map<int, QString> japanese = StringTable(QStringLiteral("ja"));
    int filled = 0;
    for (const auto& [id, text] : english) {
        // A missing text is reported by the test above; here it is passed over, as at would throw.
        if (!japanese.contains(id))
            continue;
        EXPECT_EQ(Places(japanese.at(id)), Places(text)) << "string " << id;
        filled += !Places(text).isEmpty();
    }
    // If the pattern matched nothing, all lists would be empty and equal. This count shows that
    // real places were compared.
    EXPECT_GT(filled, 20);
}

// Two entries under one id would hide one of them, whichever the table reader keeps.
TEST(StringTables, EveryIdStandsOnceInEachTable) {
    for (const char* language : {"en", "ja"}) {
        // Reads the lines of the table itself, since the map from StringTable has one entry for
        // each id and could not show a second one.
        const auto table =
            ReadUiResource(QStringLiteral("strings.txt"), QString::fromLatin1(language));
        ASSERT_TRUE(table) << language;
        std::map<QString, int> seen;
        for (const QStringList& words : *table)
            if (words.size() > 1 && words[0] == u"string")
                ++seen[words[1]];
        ASSERT_GT(seen.size(), 50u) << language;
        for (const auto& [id, count] : seen)
            EXPECT_EQ(count, 1) << "string " << id.toStdString() << " in " << language;
    }
}

TEST(StringTables, TheScenesTextsKeepTheirEnglishWordsInJapanese) {
    const std::map<int, QString> english = StringTable(QStringLiteral("en"));
    const std::map<int, QString> japanese = StringTable(QStringLiteral("ja"));
    for (int id : {IDS_SIDE_PLAYER, IDS_SIDE_COMPUTER, IDS_SIDE_PLAYER1, IDS_SIDE_PLAYER2,
                   IDS_TABLE_TOTAL, IDS_NEXT_ROUND, IDS_THINKING, IDS_FINISH}) {
        ASSERT_TRUE(english.contains(id)) << "string " << id;
        EXPECT_EQ(japanese.at(id), english.at(id)) << "string " << id;
    }
}

TEST(StringTables, TheRoundEndAsksForAClickToGoToTheNextRound) {
    EXPECT_EQ(StringTable(QStringLiteral("en")).at(IDS_NEXT_ROUND),
              QStringLiteral("click to go to the next round."));
}

// The warning's first line stands as it always has; the file's path and the reason follow on
// a line of their own.
TEST(StringTables, TheSettingsFileWarningIsEnglishInEnglishAndJapaneseInJapanese) {
    EXPECT_EQ(StringTable(QStringLiteral("en")).at(IDS_SETTINGS_NOT_SAVED),
              QStringLiteral("Could not save the settings file.\n\"%1\": %2."));
    // The second line has the same form as in English but for the full stop, which is the Japanese
    // one.
    EXPECT_EQ(StringTable(QStringLiteral("ja")).at(IDS_SETTINGS_NOT_SAVED),
              QStringLiteral("初期設定ファイルの保存に失敗しました。\n\"%1\": %2。"));
}

TEST(StringTables, ALanguageWithoutItsOwnTableReadsTheEnglishOne) {
    EXPECT_EQ(ReadUiResource(QStringLiteral("toolbar128.txt"), QStringLiteral("ja")),
              ReadUiResource(QStringLiteral("toolbar128.txt"), QStringLiteral("en")));
    EXPECT_NE(ReadUiResource(QStringLiteral("strings.txt"), QStringLiteral("ja")),
              ReadUiResource(QStringLiteral("strings.txt"), QStringLiteral("en")));
    // The fallback to English does not hide a table that neither language has: the result is
    // empty.
    EXPECT_FALSE(ReadUiResource(QStringLiteral("no-such-table.txt"), QStringLiteral("ja")));
}

TEST(StringTable, FillsEachPlaceOnceAndLeavesMarkersInsideTheFilledTexts) {
    EXPECT_EQ(LoadString(IDS_MATCH_FILE_LINE), "line %1: %2");
    EXPECT_EQ(FormatString(IDS_MATCH_FILE_LINE, {"7", "place: refused"}), "line 7: place: refused");
    // The filled texts are not searched for places again. Filling one place after the other would
    // turn the line into "line %2: %2" and then put the second text in both.
    EXPECT_EQ(FormatString(IDS_MATCH_FILE_LINE, {"%2", "100% %1"}), "line %2: 100% %1");
    EXPECT_EQ(FormatString(IDS_MATCH_FILE_LINE, {"3"}), "line 3: %2") << "a place left unfilled";
}

// Where a line of a menu or dialog table holds its text: translations change those alone.
int TextPlace(const QStringList& words) {
    // The result is an index into words, counted from 0 with the kind of line at 0. The line must
    // have at least one word.
    if (words[0] == u"popup")
        return 1;
    if (words[0] == u"item")
        return 2;
    if (words[0] == u"dialog")
        return 5;
    if (words[0] == u"font")
        return 2;
    // These lines hold no text. No index equals -1, so the caller compares all of their words.
    if (words[0] == u"picture" || words[0] == u"slider")
        return -1;
    return 6;
}

TEST(Translations, EveryTranslatedTableHasTheEnglishOnesShapeWithItsOwnTexts) {
    for (const char* table : {"menu128.txt", "dialog200.txt"}) {
        const auto english = ReadUiResource(QString::fromLatin1(table), QStringLiteral("en"));
        const auto japanese = ReadUiResource(QString::fromLatin1(table), QStringLiteral("ja"));
        ASSERT_TRUE(english && japanese) << table;
        // The loop takes its length from the English table and reads both, so the sizes must agree
        // first. The same goes for the words of each line below.
        ASSERT_EQ(english->size(), japanese->size()) << table;
        int translated = 0;
        for (std::size_t line = 0; line < english->size(); ++line) {
            const QStringList& en = (*english)[line];
            const QStringList& ja = (*japanese)[line];
            ASSERT_EQ(en.size(), ja.size()) << table << " line " << line;
            for (int word = 0; word < en.size(); ++word) {
                // A text may be the same in both languages, so a difference is only counted here.
                // Each word outside the text's place must be equal.
                if (word == TextPlace(en))
                    translated += en[word] != ja[word];
                else
                    EXPECT_EQ(en[word], ja[word]) << table << " line " << line;
            }
        }
        // Catches a Japanese table that is still a copy of the English one, or that the reader
        // replaced with it: either would pass the comparisons above with nothing translated.
        EXPECT_GT(translated, 5) << table;
    }
}

} // namespace
