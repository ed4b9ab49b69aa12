// Fuzzes the match-file reader: any bytes are refused, leaving the tray on screen as it was, or
// give a match whose written file reads back as the same match.
#include "CGame.h"
#include "CTrayKeeper.h"
#include "FuzzCheck.h"
#include "MatchFile.h"
#include "Tray.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A tray as the match on screen might hold it.
    RefillTray();
    RemoveFromTray(7);
    int before[kTraySlots];
    std::copy(std::begin(g_tray), std::end(g_tray), before);

    const auto read = ReadMatchFile(std::string_view(reinterpret_cast<const char*>(data), size), 0);
    const auto* match = std::get_if<MatchRead>(&read);
    if (!match) {
        FUZZ_CHECK(std::get<MatchFileError>(read).line >= 0);
        FUZZ_CHECK(std::equal(std::begin(g_tray), std::end(g_tray), before));
        return 0;
    }
    const std::string written = WriteMatchFile(*match->game, match->helped);
    const CTrayKeeper keeper;
    const auto reread = ReadMatchFile(written, 0);
    const auto* again = std::get_if<MatchRead>(&reread);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->helped == match->helped);
    FUZZ_CHECK(WriteMatchFile(*again->game, again->helped) == written);
    return 0;
}
