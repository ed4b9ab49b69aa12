// Fuzzes the wave reader: any bytes are either a consistent PCM wave or refused with a reason
// and nothing kept, and no announced size carries a read past the buffer.
#include "FuzzCheck.h"
#include "WaveFile.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WaveFile wave;
    if (!wave.Parse(std::span(data, size))) {
        FUZZ_CHECK(!wave.Error().empty());
        FUZZ_CHECK(wave.Samples().empty() && wave.Channels() == 0 && wave.FrameCount() == 0);
        return 0;
    }
    FUZZ_CHECK(wave.Error().empty());
    FUZZ_CHECK(wave.FormatTag() == WaveFile::kPcmFormatTag && wave.Channels() > 0);
    FUZZ_CHECK(wave.SampleRate() > 0 && wave.SampleRate() <= 1000000);
    FUZZ_CHECK(wave.BlockAlign() == wave.Channels() * wave.BitsPerSample() / 8);
    FUZZ_CHECK(wave.Samples().size() <= size);
    FUZZ_CHECK(wave.Samples().size() == wave.FrameCount() * std::size_t(wave.BlockAlign()));
    return 0;
}
