// The engine's commands that ask the computer opponent: think and genmove.
#include "ComputerCommands.h"

#include "CGame.h"
#include "CThinker.h"
#include "CommandLine.h"
#include "Tray.h"

#include <cassert>

namespace {

std::string Failure(const std::string& name, const std::string& message) {
    return "? " + name + ": " + message;
}

// The computer's move for the side to move: false, with the failure in message, when
// the arguments are wrong, no round is in play or no level is known.
bool Choose(const std::string& name, CGame& game, const std::vector<std::string>& args, int& number,
            int& x, int& y, std::string& message) {
    int level = game.Level();
    if (args.size() > 1) {
        message = Failure(name, "expected at most 1 argument, got " + std::to_string(args.size()) +
                                    " arguments");
        return false;
    }
    if (args.size() == 1) {
        if (!ParseNumber(args[0], level)) {
            message = Failure(name, "LEVEL is not a number: " + Printable(args[0]));
            return false;
        }
        if (level < kMinLevel || level > kMaxLevel) {
            message = Failure(name, "LEVEL must be " + std::to_string(kMinLevel) + " to " +
                                        std::to_string(kMaxLevel) + ", got " + args[0]);
            return false;
        }
    }
    if (!game.IsMatchRunning()) {
        message = Failure(name, "no match has been set up");
        return false;
    }
    if (game.IsBoardFull()) {
        message = Failure(name, "the board is full");
        return false;
    }
    if (level == 0) {
        message = Failure(name, "the match is between two persons; give LEVEL 1 to 4");
        return false;
    }
    game.ComputerMove(level, number, x, y);
    return true;
}

// The answer names the square under the target point, as place and drop do.
std::string Answer(int number, int x, int y) {
    int col = 0;
    int row = 0;
    const bool onBoard = CGame::PixelToSquare(x, y, col, row);
    assert(onBoard);
    (void)onBoard;
    return "= " + std::to_string(number) + " " + std::to_string(col) + " " + std::to_string(row);
}

} // namespace

std::string Think(CGame& game, const std::vector<std::string>& args) {
    int number = 0, x = 0, y = 0;
    std::string message;
    if (!Choose("think", game, args, number, x, y, message))
        return message;
    return Answer(number, x, y);
}

std::string GenMove(CGame& game, const std::vector<std::string>& args) {
    int number = 0, x = 0, y = 0;
    std::string message;
    if (!Choose("genmove", game, args, number, x, y, message))
        return message;
    // The game places the computer's number the way it places a person's drop.
    g_heldNumber = number;
    const bool placed = game.Place(x, y);
    assert(placed && "the search chooses only squares that accept its number");
    (void)placed;
    return Answer(number, x, y);
}
