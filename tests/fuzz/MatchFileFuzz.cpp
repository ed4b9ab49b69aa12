// Fuzzes the match-file reader: any bytes are refused or give a match that replays, and what the
// writer makes of that match reads back as the same match; the tray on screen is left alone.
#include "CGame.h"
#include "FuzzCheck.h"
#include "MatchFile.h"
#include "Tray.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The match a script gives, written out again.
std::string Rewritten(const MatchScript& script) {
    CGame game;
    ReplayMatch(script, game, 0);
    return WriteMatchFile(game, script.helped);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A tray as the match on screen might hold it.
    RefillTray();
    RemoveFromTray(7);
    int before[kTraySlots];
    std::copy(std::begin(g_tray), std::end(g_tray), before);

    const auto read = ParseMatchFile(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(std::equal(std::begin(g_tray), std::end(g_tray), before));
    const auto* script = std::get_if<MatchScript>(&read);
    if (!script) {
        FUZZ_CHECK(std::get<MatchFileError>(read).line >= 0);
        return 0;
    }
    const std::string written = Rewritten(*script);
    const auto reread = ParseMatchFile(written);
    const auto* again = std::get_if<MatchScript>(&reread);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->helped == script->helped);
    FUZZ_CHECK(Rewritten(*again) == written);
    return 0;
}
