// The program's string table: its title, its messages and its commands' prompts, by id.
#pragma once

#include <string>

#include <initializer_list>

// The UTF-8 text of string-table entry id, or an empty string when there is none.
std::string LoadString(int id);
// The entry with %1, %2... (up to %9) replaced by the given texts in turn.
std::string FormatString(int id, std::initializer_list<std::string> texts);
