// Reading and writing the file of recorded choices.
#include "ChoiceRecord.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

// Loads and saves a ChoiceRecord as text, throwing when a stream fails or the content does not
// parse. The writer puts the caller's header out unchanged, so each of its lines must start with
// "#" and end with a line break for the reader to skip it.
ChoiceRecord ReadChoiceRecord(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string comment;
    // peek leaves the character in place, so the seed line is still whole when the loop stops.
    while (in.peek() == '#')
        std::getline(in, comment);
    ChoiceRecord record;
    std::string seedWord, blockWord;
    in >> seedWord >> record.seed >> blockWord >> record.block;
    if (!in || seedWord != "seed" || blockWord != "block" || record.block <= 0)
        throw std::runtime_error("malformed choice record " + path);
    std::uint64_t digest = 0;
    while (in >> std::hex >> digest)
        record.digests.push_back(digest);
    // The loop stops at the end of the file and also at text that is not hexadecimal; only the
    // first sets eof.
    if (!in.eof())
        throw std::runtime_error("malformed digest in " + path);
    return record;
}

void WriteChoiceRecord(const std::string& path, const ChoiceRecord& record,
                       const std::string& header) {
    std::ofstream out(path);
    // Written before std::hex is set, so both numbers stay decimal as the reader expects.
    out << header << "seed " << record.seed << "\nblock " << record.block << '\n';
    for (std::uint64_t digest : record.digests)
        out << std::hex << std::setw(16) << std::setfill('0') << digest << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
