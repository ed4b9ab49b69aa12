// Reads the program's user-interface tables (menus, toolbars, accelerators, strings, dialogs).
#pragma once

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The language of the user-interface texts, from the locale (the user's, unless the program
// sets another): "ja" for Japanese, else "en".
QString UiLanguage();

// The lines of the user-interface table <name> split into words; a word in double quotes may
// hold blanks and the escapes \n, \" and \\. Blank lines and lines starting with # are
// skipped. The table is the language's own (":/ui/<language>/<name>") where it has one, else
// the English one (":/ui/<name>").
std::optional<std::vector<QStringList>> ReadUiResource(const QString& name);
std::optional<std::vector<QStringList>> ReadUiResource(const QString& name,
                                                       const QString& language);

// The string table of a language, by id.
std::map<int, QString> StringTable(const QString& language);
// The text of string-table entry id in the user's language, or an empty string.
QString StringResource(int id);
