// The engine's commands that ask the computer opponent: think and genmove.
#pragma once

#include <string>
#include <vector>

class CGame;

// Each takes the command's arguments (without the name) and returns the whole response
// without its closing empty line: "= NUMBER COL ROW" or "? think: ...".
std::string Think(CGame& game, const std::vector<std::string>& args);
std::string GenMove(CGame& game, const std::vector<std::string>& args);
