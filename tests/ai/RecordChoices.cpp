// Records the computer's choices in seeded self-play, for the test that keeps them unchanged.
#include "AiFixture.h"
#include "ChoiceRecord.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    // Four arguments after the program's name.
    if (argc != 5) {
        std::cerr << "usage: kazuro_record_choices SEED POSITIONS BLOCK OUTPUT\n";
        return 2;
    }
    ChoiceRecord record;
    record.seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const int positions = std::atoi(argv[2]);
    record.block = std::atoi(argv[3]);
    // atoi gives 0 for text that doesn't start with a number, so that is refused here too. The
    // block size is tested before the remainder is taken, which keeps a block of 0 from dividing.
    // 1000 positions in blocks of 250 pass; blocks of 300 would leave 100 over.
    if (positions <= 0 || record.block <= 0 || positions % record.block != 0) {
        std::cerr << "POSITIONS must be a positive multiple of BLOCK\n";
        return 2;
    }
    record.digests = ChoiceDigests(record.seed, positions, record.block,
                                   [](CGame& game, int level) { return game.ChooseMove(level); });
    std::ostringstream header;
    // The header repeats the command's arguments, so the record can be made again from the file
    // alone.
    header << "# The computer's choices at levels 1 to 4 before every move of seeded self-play\n"
           << "# (half random moves, half the choice of a random level), one FNV-1a digest per\n"
           << "# block of positions. Made with: kazuro_record_choices " << argv[1] << ' '
           << positions << ' ' << record.block << " choices.txt\n";
    WriteChoiceRecord(argv[4], record, header.str());
    std::cout << record.digests.size() << " blocks of " << record.block << " positions\n";
    return 0;
}
