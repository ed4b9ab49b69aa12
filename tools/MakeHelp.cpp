// Writes the introduction page: the template with every @BITMAP_<id>@ and @TILE_<index>@ replaced
// by the picture itself as a data: URI, so the page needs no file beside it.
#include "ResourceIds.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Reads in binary mode so that picture bytes arrive unchanged. An empty file gives an empty
// string; nullopt means that the file could not be opened.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Three bytes form a 24-bit group, cut into four 6-bit digits. A short last group is filled with
// zero bits and padded: the single byte "M" (0x4D) gives digits 19 and 16, so "TQ==".
std::string Base64(const std::string& bytes) {
    static const char* const kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Without the cast, a byte above 127 would be sign-extended where char is signed and spoil
        // the whole group.
        std::uint32_t group = std::uint8_t(bytes[i]) << 16;
        group |= left > 1 ? std::uint8_t(bytes[i + 1]) << 8 : 0;
        group |= left > 2 ? std::uint8_t(bytes[i + 2]) : 0;
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEMPLATE RESOURCE_DIR OUTPUT\n", argv[0]);
        return 2;
    }
    const std::optional<std::string> page = ReadFile(argv[1]);
    if (!page) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::regex placeholder("@(BITMAP|TILE)_([0-9]+)@");
    std::ostringstream out;
    std::size_t copied = 0;
    // The matches point into the page's own text, so the page has to stay alive and unchanged
    // throughout the loop.
    for (auto it = std::sregex_iterator(page->begin(), page->end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        const int number = std::stoi(match[2].str());
        // A TILE number is an index that still has to be turned into a picture id; a BITMAP number
        // is the id itself.
        const int id = match[1].str() == "TILE" ? TilePicture(number) : number;
        const std::string path = std::string(argv[2]) + "/bitmap/" + std::to_string(id) + ".png";
        const std::optional<std::string> png = ReadFile(path);
        if (!png) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        out << page->substr(copied, std::size_t(match.position()) - copied)
            << "data:image/png;base64," << Base64(*png);
        // Marks the first template character not yet written, so the next pass copies on from just
        // behind this placeholder.
        copied = std::size_t(match.position() + match.length());
    }
    out << page->substr(copied);
    // Opened only after every picture has been read, so a missing picture leaves an earlier output
    // file untouched.
    std::ofstream file(argv[3], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
