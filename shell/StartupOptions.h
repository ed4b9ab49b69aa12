// The choices given on the command line that shape a run of the program.
#pragma once

#include <cstdint>
#include <optional>

struct StartupOptions {
    // The seed the deals start from; without one they follow the clock.
    std::optional<std::uint32_t> seed;
};
