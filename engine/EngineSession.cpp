// The engine's read-answer loop over any pair of streams.
#include "EngineSession.h"

#include "CEngine.h"

#include <string>

// Answers one line at a time, writing each response before it reads the next line; an overlong
// line gets an error response and a line that SplitLine turns down gets none.
SessionEnd RunEngineSession(std::istream& in, std::ostream& out) {
    CEngine engine;
    std::string line;
    for (;;) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End)
            return SessionEnd::Finished;
        std::string response;
        if (read == LineRead::TooLong) {
            response = "? line too long: at most " + std::to_string(kMaxLineLength) + " bytes";
        } else {
            CommandLine command;
            if (!SplitLine(line, command))
                continue;
            response = engine.Execute(command);
        }
        if (!(out << response << "\n\n" << std::flush))
            return SessionEnd::OutputFailed;
        // Asked only after the write, so quit gets its response too.
        if (engine.QuitRequested())
            return SessionEnd::Finished;
    }
}
