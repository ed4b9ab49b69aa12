// The recorded choices of seeded self-play: its seed, block size and one digest per block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A digest stands for the choices at every level of a block of positions, so a long
// self-play fits in a few lines; a block that differs is searched again position by
// position to find the difference.
struct ChoiceRecord {
    unsigned seed = 0;
    int block = 0;
    std::vector<std::uint64_t> digests;

    int Positions() const { return block * static_cast<int>(digests.size()); }
};

// The file: comment lines starting with "#", "seed N", "block N", then one digest in
// hexadecimal a line. Throws std::runtime_error when the file cannot be read or is malformed.
ChoiceRecord ReadChoiceRecord(const std::string& path);
void WriteChoiceRecord(const std::string& path, const ChoiceRecord& record,
                       const std::string& header);
