// Fuzzes the settings reader: any bytes give six settings inside their ranges, and what the
// writer makes of them reads back the same.
#include "CSettingsFile.h"
#include "FuzzCheck.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

Settings Parsed(const std::string& text) {
    std::istringstream in(text);
    return CSettingsFile::Parse(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings read = Parsed(std::string(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(read.anime == 5 || read.anime == 10 || read.anime == 15);
    FUZZ_CHECK(read.sound == 0 || read.sound == 1);
    FUZZ_CHECK(read.level >= 0 && read.level <= 4);
    FUZZ_CHECK(read.rounds >= 1 && read.rounds <= 4);
    FUZZ_CHECK(read.undo == 0 || read.undo == 1);
    FUZZ_CHECK(read.navi == 0 || read.navi == 1);
    FUZZ_CHECK(Parsed(CSettingsFile::Format(read)) == read);
    return 0;
}
