// The engine's read-answer loop over any pair of streams.
#pragma once

#include <iostream>

// Answers every command line of in on out, each response closed by an empty line and
// flushed, until the end of input or quit.
void RunEngineSession(std::istream& in, std::ostream& out);
