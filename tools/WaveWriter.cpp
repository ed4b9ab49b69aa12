// RIFF WAVE output: a "fmt " chunk for 8-bit mono PCM and one "data" chunk, padded to even length.
#include "WaveWriter.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Assembles the whole file in memory, header first, since the sample count already fixes every
// size, then writes it in one go. PutText copies exactly four characters and PutLittle puts the
// lowest byte first, as RIFF requires.
void PutText(std::vector<std::uint8_t>& out, const char* text) {
    out.insert(out.end(), text, text + 4);
}

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

bool WriteWave8(const Synth& sound, const std::string& path, unsigned seed) {
    const std::vector<double>& samples = sound.Samples();
    const std::uint32_t count = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t pad = count % 2;
    std::vector<std::uint8_t> out;
    PutText(out, "RIFF");
    // Leaves out the first 8 bytes but counts the pad: 5 samples give 4 + 24 + 8 + 5 + 1 = 42 in a
    // file of 50 bytes.
    PutLittle(out, 4 + 24 + 8 + count + pad, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, 1, 2);
    PutLittle(out, static_cast<std::uint32_t>(sound.SampleRate()), 4);
    // Bytes per second equal the sample rate, as a mono 8-bit frame is one byte.
    PutLittle(out, static_cast<std::uint32_t>(sound.SampleRate()), 4);
    PutLittle(out, 1, 2);
    PutLittle(out, 8, 2);
    PutText(out, "data");
    PutLittle(out, count, 4);
    Rng rng(seed);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The difference of two uniform values spreads rounding error as faint noise; the fade
        // level keeps the silent ends at exactly 128.
        const double dither = (rng.Unit() - rng.Unit()) * sound.FadeLevel(i);
        const long level = std::lround(128.0 + samples[i] * 127.0 + dither);
        // The range 1 to 255 is symmetric around the silent level 128.
        out.push_back(static_cast<std::uint8_t>(std::clamp(level, 1L, 255L)));
    }
    if (pad) {
        out.push_back(128);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
