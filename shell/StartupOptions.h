// The choices given on the command line that shape a run of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct StartupOptions {
    // The seed the deals start from; without one they follow the clock.
    std::optional<std::uint32_t> seed;
    // A saved match to open once the window shows; empty for none.
    std::string matchFile;
};
