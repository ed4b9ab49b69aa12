// The program's string table: its title, its messages and its commands' prompts, by id.
#pragma once

#include <string>

// The UTF-8 text of string-table entry id, or an empty string when there is none.
std::string LoadString(int id);
