// Fuzzes the match-file reader: any bytes are refused, leaving the tray on screen as it was, or
// give a match whose written file reads back as the same match, naming the same file. The bytes
// come as a file would bring them: a regular file is read whole up to the reader's bound, and the
// same bytes waiting in a FIFO are refused at once, never read.
#include "CGame.h"
#include "CTrayKeeper.h"
#include "FuzzCheck.h"
#include "MatchFile.h"
#include "RegularFile.h"
#include "Tray.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

namespace {

namespace fs = std::filesystem;

// The target's own scratch folder, with a FIFO in it that the target also writes to, so that
// it never waits; both go when the run ends.
struct Scratch {
    Scratch() {
        std::string name = (fs::temp_directory_path() / "kazuro-match-fuzz-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(name.data()) != nullptr);
        folder = name;
        file = (folder / "match.kazuro").string();
        fifo = (folder / "fifo.kazuro").string();
        FUZZ_CHECK(mkfifo(fifo.c_str(), 0600) == 0);
        fifoEnd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        FUZZ_CHECK(fifoEnd >= 0);
    }
    ~Scratch() {
        close(fifoEnd);
        std::error_code error;
        fs::remove_all(folder, error);
    }

    fs::path folder;
    std::string file;
    std::string fifo;
    int fifoEnd;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// The bytes as the reader takes them from a regular file.
std::string ReadAsFile(std::string_view bytes) {
    Scratch& scratch = TheScratch();
    std::ofstream(scratch.file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::error_code error;
    const auto read = RegularFile::Read(scratch.file, kMaxMatchFileBytes, error);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(*read == bytes.substr(0, kMaxMatchFileBytes + 1));
    return *read;
}

// The same bytes, as many as the FIFO takes, wait in it: the reader refuses it unread.
void CheckFifoRefused(std::string_view bytes) {
    Scratch& scratch = TheScratch();
    [[maybe_unused]] const ssize_t waiting = write(scratch.fifoEnd, bytes.data(), bytes.size());
    std::error_code error;
    FUZZ_CHECK(!RegularFile::Read(scratch.fifo, kMaxMatchFileBytes, error));
    FUZZ_CHECK(error == RegularFile::Refusal::NotRegular);
    char drain[4096];
    while (read(scratch.fifoEnd, drain, sizeof drain) > 0) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckFifoRefused(bytes);
    const std::string file = ReadAsFile(bytes);

    // A tray as the match on screen might hold it.
    RefillTray();
    RemoveFromTray(7);
    int before[kTraySlots];
    std::copy(std::begin(g_tray), std::end(g_tray), before);

    const auto read = ReadMatchFile(file, 0);
    const auto* match = std::get_if<MatchRead>(&read);
    if (!match) {
        FUZZ_CHECK(std::get<MatchFileError>(read).line >= 0);
        FUZZ_CHECK(std::equal(std::begin(g_tray), std::end(g_tray), before));
        return 0;
    }
    const std::string written = WriteMatchFile(*match->game, match->helped, match->file);
    const CTrayKeeper keeper;
    const auto reread = ReadMatchFile(written, 0);
    const auto* again = std::get_if<MatchRead>(&reread);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->helped == match->helped);
    FUZZ_CHECK(again->file == match->file);
    FUZZ_CHECK(WriteMatchFile(*again->game, again->helped, again->file) == written);
    return 0;
}
