// The engine's commands that ask the computer opponent: think and genmove.
#include "ComputerCommands.h"

std::string Think(CGame&, const std::vector<std::string>&) {
    return "? think: the computer opponent is not built yet";
}

std::string GenMove(CGame&, const std::vector<std::string>&) {
    return "? genmove: the computer opponent is not built yet";
}
