// The wave reader on well-formed files and on truncated, mislabelled and oversized ones.
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small RIFF files in memory and feeds them to WaveFile::Parse, checking what it reads and
// why it refuses. PutLittle writes the little-endian fields, Chunk and Format build chunks from
// them, and Riff wraps the chunks with a matching total size. The malformed cases either assemble
// the wrong chunks or overwrite bytes of the good file at fixed offsets, so those offsets depend
// on its layout. A refused file must leave a reason and no data from this or an earlier parse.
void PutLittle(Bytes& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The size field counts the body without the pad byte: a body of 5 gives size 5 but 8 + 5 + 1 = 14
// bytes in all. Passing pad as false leaves an odd body unpadded.
Bytes Chunk(const std::string& id, const Bytes& body, bool pad = true) {
    Bytes out(id.begin(), id.end());
    PutLittle(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) {
        out.push_back(0);
    }
    return out;
}

Bytes Format(int tag, int channels, std::uint32_t rate, int bits, int blockAlign = -1) {
    // A negative blockAlign means derive it, so 2 channels of 16 bits give 4. The division drops
    // remainders: one 12-bit channel gives 1, which is why that malformed case passes 2 itself.
    const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    Bytes body;
    PutLittle(body, tag, 2);
    PutLittle(body, channels, 2);
    PutLittle(body, rate, 4);
    PutLittle(body, rate * align, 4);
    PutLittle(body, align, 2);
    PutLittle(body, bits, 2);
    return Chunk("fmt ", body);
}

Bytes Riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE") {
    Bytes inner(form.begin(), form.end());
    for (const Bytes& chunk : chunks) {
        inner.insert(inner.end(), chunk.begin(), chunk.end());
    }
    Bytes out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the form tag and the chunks but not the 8 bytes before them. For
    // GoodMono8 that is 4 + 24 + 14 = 42 in a file of 50 bytes.
    PutLittle(out, static_cast<std::uint32_t>(inner.size()), 4);
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

const Bytes kFiveSamples = {128, 200, 60, 130, 128};

// Other tests rely on this layout: RIFF size at 4, form tag at 8, format chunk size at 16, data
// size at 40, samples at 44 to 48 and the pad byte at 49.
Bytes GoodMono8() {
    return Riff({Format(1, 1, 22050, 8), Chunk("data", kFiveSamples)});
}

// Overwrites four bytes at an offset with a little-endian value.
Bytes WithWord(Bytes bytes, std::size_t at, std::uint32_t value) {
    // The offset is not checked, so at + 3 must lie inside the bytes. They were passed by value,
    // so the caller's array stays as it was.
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}

TEST(WaveFile, ReadsFormatAndSamplesOfAnEightBitMonoFile) {
    WaveFile wave;
    ASSERT_TRUE(wave.Parse(GoodMono8())) << wave.Error();
    EXPECT_EQ(wave.FormatTag(), 1);
    EXPECT_EQ(wave.Channels(), 1);
    EXPECT_EQ(wave.SampleRate(), 22050);
    EXPECT_EQ(wave.BitsPerSample(), 8);
    EXPECT_EQ(wave.Samples(), kFiveSamples);
    EXPECT_EQ(wave.FrameCount(), 5u);
    EXPECT_DOUBLE_EQ(wave.Seconds(), 5.0 / 22050);
}

TEST(WaveFile, ReadsSixteenBitStereoFramesAfterSkippingOtherChunks) {
    const Bytes frames = {1, 0, 2, 0, 3, 0, 4, 0};
    // Three bytes make the chunk odd, so the reader has to step over its pad byte too; otherwise
    // it would look for the next header one byte early.
    const Bytes odd = {'a', 'b', 'c'};
    WaveFile wave;
    ASSERT_TRUE(wave.Parse(Riff({Chunk("LIST", odd), Format(1, 2, 44100, 16),
                                 Chunk("fact", {4, 0, 0, 0}), Chunk("data", frames)})))
        << wave.Error();
    EXPECT_EQ(wave.Channels(), 2);
    EXPECT_EQ(wave.BlockAlign(), 4);
    // Eight data bytes at 2 channels × 2 bytes per frame make 2 frames.
    EXPECT_EQ(wave.FrameCount(), 2u);
    EXPECT_EQ(wave.Samples(), frames);
}

TEST(WaveFile, AcceptsAnOddFinalChunkWithoutItsPadByte) {
    const Bytes samples = {128, 129, 130};
    WaveFile wave;
    // The RIFF size is computed without the pad byte as well, so the file is consistent and ends
    // exactly at the last sample.
    ASSERT_TRUE(wave.Parse(Riff({Format(1, 1, 11127, 8), Chunk("data", samples, false)})))
        << wave.Error();
    EXPECT_EQ(wave.Samples(), samples);
}

TEST(WaveFile, ReadsOnlyWithinTheRiffSizeIgnoringTrailingBytes) {
    Bytes bytes = GoodMono8();
    // The extra bytes look like the header of a chunk with a huge size. A reader that went on past
    // the RIFF size would meet it and refuse the file.
    bytes.insert(bytes.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF});
    WaveFile wave;
    ASSERT_TRUE(wave.Parse(bytes)) << wave.Error();
    EXPECT_EQ(wave.Samples(), kFiveSamples);
}

// The reason is only a fragment that the error text must contain, so the rest of the message may
// be reworded freely.
struct BrokenCase {
    const char* what;
    Bytes bytes;
    const char* reason;
};

std::vector<BrokenCase> BrokenCases() {
    const Bytes good = GoodMono8();
    const Bytes data = Chunk("data", kFiveSamples);
    Bytes noWave = good;
    // Turns the form tag into "AAVE"; the change at offset 3 below turns "RIFF" into "RIFX". Sizes
    // stay right in both, so only the tag can be the cause.
    noWave[8] = 'A';
    Bytes notRiff = good;
    notRiff[3] = 'X';
    // The expected reason also pins which check reports first. The partial frame case, for
    // instance, has valid fields throughout, but its 6 data bytes hold one and a half frames of 4.
    return {
        {"empty input", {}, "too short"},
        {"a RIFF header cut short", Bytes(good.begin(), good.begin() + 11), "too short"},
        {"another tag than RIFF", notRiff, "not a RIFF file"},
        {"another form than WAVE", noWave, "not \"WAVE\""},
        {"a RIFF size past the end", WithWord(good, 4, 0xFFFFFFFF), "truncated"},
        {"a chunk size past the end", WithWord(good, 16, 0xFFFFFFF0), "announces"},
        {"a data size past the end", WithWord(good, 40, 0xFFFFFFFF), "announces"},
        {"a chunk header cut short", Riff({Format(1, 1, 8000, 8), Bytes{'d', 'a', 't'}}),
         "truncated chunk header"},
        {"no format chunk", Riff({data}), "before"},
        {"no data chunk", Riff({Format(1, 1, 8000, 8)}), "no \"data\""},
        {"no chunk at all", Riff({}), "no \"fmt \""},
        {"two format chunks", Riff({Format(1, 1, 8000, 8), Format(1, 1, 8000, 8), data}),
         "more than one \"fmt \""},
        {"two data chunks", Riff({Format(1, 1, 8000, 8), data, data}), "more than one \"data\""},
        {"a format chunk too small", Riff({Chunk("fmt ", Bytes(14, 1)), data}), "16 needed"},
        {"a float format", Riff({Format(3, 1, 8000, 32), data}), "not integer PCM"},
        {"no channels", Riff({Format(1, 0, 8000, 8, 1), data}), "no channels"},
        {"a zero sample rate", Riff({Format(1, 1, 0, 8), data}), "sample rate"},
        {"a huge sample rate", Riff({Format(1, 1, 0xFFFFFFFF, 8), data}), "sample rate"},
        {"a 12-bit sample size", Riff({Format(1, 1, 8000, 12, 2), data}), "12 bits"},
        {"a wrong block align", Riff({Format(1, 2, 8000, 16, 3), data}), "block align 3"},
        {"a partial frame", Riff({Format(1, 2, 8000, 16), Chunk("data", {1, 2, 3, 4, 5, 6})}),
         "whole number"},
    };
}

TEST(WaveFile, RejectsMalformedFilesWithTheirReason) {
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.what);
        WaveFile wave;
        EXPECT_FALSE(wave.Parse(c.bytes));
        EXPECT_NE(wave.Error().find(c.reason), std::string::npos) << wave.Error();
        // A refused file must expose neither samples nor format, even when its format chunk was
        // valid and the fault came later, as with two data chunks.
        EXPECT_TRUE(wave.Samples().empty());
        EXPECT_EQ(wave.SampleRate(), 0);
    }
}

TEST(WaveFile, RejectsEveryTruncationOfAGoodFile) {
    const Bytes good = GoodMono8();
    // Runs from 0 to 49 bytes. Even the cut at 49, which loses only the pad byte, must fail,
    // because the RIFF size still announces all 50.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        WaveFile wave;
        EXPECT_FALSE(wave.Parse(std::span(good.data(), length)));
        EXPECT_FALSE(wave.Error().empty());
    }
}

TEST(WaveFile, ForgetsAnEarlierFileWhenTheNextOneFails) {
    WaveFile wave;
    ASSERT_TRUE(wave.Parse(GoodMono8()));
    // The second input is shorter than a RIFF header, so Parse has to clear the earlier results
    // even when it gives up at once.
    EXPECT_FALSE(wave.Parse(Bytes{'R', 'I', 'F', 'F'}));
    EXPECT_TRUE(wave.Samples().empty());
    EXPECT_EQ(wave.Channels(), 0);
}

} // namespace
