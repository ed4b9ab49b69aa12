// Fuzzes the engine with a whole run of protocol lines: every command gets one well-formed
// response, and nothing crashes, hangs or reads out of bounds.
#include "EngineSession.h"
#include "FuzzCheck.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Each response starts with '=' or '?' and ends with an empty line.
void CheckResponses(const std::string& output) {
    FUZZ_CHECK(output.empty() || output.ends_with("\n\n"));
    bool startOfResponse = true;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (startOfResponse)
            FUZZ_CHECK(line.starts_with("=") || line.starts_with("?"));
        startOfResponse = line.empty();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    FUZZ_CHECK(RunEngineSession(in, out) == SessionEnd::Finished);
    CheckResponses(out.str());
    return 0;
}
