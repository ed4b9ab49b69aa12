// The engine's read-answer loop over any pair of streams.
#pragma once

#include <iostream>

enum class SessionEnd { Finished, OutputFailed };

// Answers every command line of in on out, each response closed by an empty line and
// flushed, until the end of input or quit; or until a response cannot be written, after which
// nothing more is read.
SessionEnd RunEngineSession(std::istream& in, std::ostream& out);
