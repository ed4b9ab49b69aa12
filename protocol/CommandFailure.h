// Why the protocol refused a command, as values: the engine's answers word them in English, and
// the match files' reader hands them on to be worded in the person's language.
#pragma once

#include "Move.h"

#include <cstddef>
#include <string>

// The numbers the commands take, which a failure may name.
enum class Argument { Level, Rounds, Seed, Column, Row, Number, X, Y };

struct CommandFailure {
    enum class Kind {
        UnknownCommand,
        // The command takes other arguments than it was given.
        ArgumentCount,
        NotANumber,
        OutOfRange,
        SeedGivenTwice,
        NoMatch,
        BoardFull,
        // next_round while the round is still in play, or once the match is over.
        RoundInPlay,
        MatchOver,
        // think or genmove in a match between two persons, without a level.
        LevelNeeded,
        OffBoard,
        NotInTray,
        // The rules refused the number on its square, or the point is on no square.
        Refused,
        NothingToUndo,
    };

    Kind kind;
    // The command as it was given.
    std::string command;
    // ArgumentCount: what the command takes, in the protocol's words, and how many it was given.
    std::string expected = {};
    std::size_t given = 0;
    // NotANumber and OutOfRange: the argument (a seed also by its place among the nine, from 1),
    // its text, and the values it admits.
    Argument argument = Argument::Level;
    int seed = 0;
    std::string text = {};
    int low = 0;
    int high = 0;
    // SeedGivenTwice and NotInTray: the number; OffBoard: the square; Refused: the number held,
    // and for place the square it was held for.
    Move move = {};
};

// The engine's answer for the failure: "? ", the command and the reason in English.
std::string ProtocolAnswer(const CommandFailure& failure);
