// Why a match file holds no match, in the person's language.
#pragma once

#include "MatchFile.h"

#include <string>

// The reason, from the string table, after the line it stands on when it is a line's.
std::string MatchProblemText(const MatchFileError& error);
