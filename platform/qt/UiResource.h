// Reads the program's user-interface tables (menus, toolbars, accelerators, strings, dialogs).
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

// The lines of resource ":/ui/<name>" split into words; a word in double quotes may hold
// blanks and the escapes \n, \" and \\. Blank lines and lines starting with # are skipped.
std::optional<std::vector<QStringList>> ReadUiResource(const QString& name);

// The text of string-table entry id, or an empty string.
QString StringResource(int id);
