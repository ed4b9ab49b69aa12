// kazuro-engine: reads protocol lines from standard input and answers on standard output.
#include "CEngine.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    CEngine engine;
    std::string line;
    for (;;) {
        const LineRead read = ReadLine(std::cin, line);
        if (read == LineRead::End)
            break;
        std::string response;
        if (read == LineRead::TooLong) {
            response = "? line too long: at most " + std::to_string(kMaxLineLength) + " bytes";
        } else {
            CommandLine command;
            if (!SplitLine(line, command))
                continue;
            response = engine.Execute(command);
        }
        std::cout << response << "\n\n" << std::flush;
        if (engine.QuitRequested())
            break;
    }
    return 0;
}
