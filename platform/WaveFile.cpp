// The chunk walk of a RIFF WAVE file. Sizes are compared with what is left before anything is
// added to an offset, so no announced size, however large, can carry a read past the buffer.
#include "WaveFile.h"

#include <cstddef>
#include <utility>

namespace {

// Four bytes of "RIFF", four of size and four of form type.
constexpr std::size_t kRiffHeaderSize = 12;
// A four-byte id followed by a four-byte body size.
constexpr std::size_t kChunkHeaderSize = 8;
// Up to and including the bits per sample, the last field ReadFormat reads, at bytes 14 and 15.
constexpr std::size_t kFormatMinimumSize = 16;

// Reads count bytes, least significant first, by starting at the last one: 24 08 00 00 in
// hexadecimal becomes 0x824, or 2084. The caller must have checked that the bytes are there, and
// count may be at most 4.
std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

// Compares exactly four bytes, so the trailing space in "fmt " counts. The caller makes sure that
// four bytes remain at this position.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

// A chunk id as text for messages, with anything unprintable shown as '?'.
std::string TagText(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t c = bytes[at + i];
        text += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    }
    return "\"" + text + "\"";
}

// This is wider than what SoundPlayer can play: a 24-bit wave parses, but SampleFormatOf has no
// format for it and ReadCue gives no cue.
bool IsSupportedDepth(int bits) {
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

// Wipes whatever was parsed so far, so that a failed parse leaves only the message. The reason is
// a separate string, complete before the reset, and may therefore quote the members being cleared.
// Returning false lets callers fail in one statement.
bool WaveFile::Fail(std::string reason) {
    *this = WaveFile();
    m_error = std::move(reason);
    return false;
}

// Starting from a blank object lets one WaveFile parse several files in turn, and clears the flags
// by which ReadFormat and ReadData detect missing, repeated or misplaced chunks.
bool WaveFile::Parse(std::span<const std::uint8_t> bytes) {
    *this = WaveFile();
    if (bytes.size() < kRiffHeaderSize) {
        return Fail("too short for a RIFF header: " + std::to_string(bytes.size()) + " bytes");
    }
    if (!HasTag(bytes, 0, "RIFF")) {
        return Fail("not a RIFF file: it does not start with \"RIFF\"");
    }
    if (!HasTag(bytes, 8, "WAVE")) {
        return Fail("a RIFF file of form " + TagText(bytes, 8) + ", not \"WAVE\"");
    }
    const std::uint32_t riffSize = Little(bytes, 4, 4);
    // The announced size counts what follows the first 8 bytes, so a 44-byte file may announce at
    // most 36. The subtraction cannot wrap, as at least 12 bytes are present.
    if (riffSize > bytes.size() - 8) {
        return Fail("truncated: the RIFF header announces " + std::to_string(riffSize) +
                    " bytes but only " + std::to_string(bytes.size() - 8) + " follow");
    }
    // Bytes after the announced end are ignored. A size below 4 puts the end before the first
    // chunk, so the loop is skipped and the missing format is reported.
    const std::size_t end = 8 + std::size_t(riffSize);
    std::size_t at = kRiffHeaderSize;
    while (at < end) {
        // The loop condition keeps at below end, so this subtraction cannot wrap; once it passes,
        // body is at most end.
        if (end - at < kChunkHeaderSize) {
            return Fail("truncated chunk header at byte " + std::to_string(at));
        }
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeaderSize;
        if (size > end - body) {
            return Fail("the chunk " + TagText(bytes, at) + " at byte " + std::to_string(at) +
                        " announces " + std::to_string(size) + " bytes but only " +
                        std::to_string(end - body) + " are left");
        }
        const std::span<const std::uint8_t> content = bytes.subspan(body, size);
        // Chunks with other ids are skipped. A reader that returns false has already called Fail,
        // so its message is kept.
        if (HasTag(bytes, at, "fmt ") && !ReadFormat(content)) {
            return false;
        }
        if (HasTag(bytes, at, "data") && !ReadData(content)) {
            return false;
        }
        // Odd-sized chunks are followed by a pad byte, which the last chunk may lack.
        const std::size_t padded = std::size_t(size) + (size & 1u);
        // With a body at 20 and a size of 5, the next chunk is at 26; if the end is 25, the pad
        // byte is absent and the walk stops at 25.
        at = padded >= end - body ? end : body + padded;
    }
    if (!m_hasFormat) {
        return Fail("no \"fmt \" chunk");
    }
    // The flag is tested, not the samples, so an empty data chunk counts as a valid wave without
    // sound.
    if (!m_hasData) {
        return Fail("no \"data\" chunk");
    }
    return true;
}

bool WaveFile::ReadFormat(std::span<const std::uint8_t> body) {
    if (m_hasFormat) {
        return Fail("more than one \"fmt \" chunk");
    }
    // A longer chunk is accepted and its extra bytes are ignored.
    if (body.size() < kFormatMinimumSize) {
        return Fail("the \"fmt \" chunk holds " + std::to_string(body.size()) +
                    " bytes, 16 needed");
    }
    // The fields are stored before they are checked so that the messages can quote them; if a
    // check fails, Fail clears them again.
    m_formatTag = static_cast<int>(Little(body, 0, 2));
    m_channels = static_cast<int>(Little(body, 2, 2));
    const std::uint32_t rate = Little(body, 4, 4);
    m_blockAlign = static_cast<int>(Little(body, 12, 2));
    m_bitsPerSample = static_cast<int>(Little(body, 14, 2));
    if (m_formatTag != kPcmFormatTag) {
        return Fail("format tag " + std::to_string(m_formatTag) + " is not integer PCM (1)");
    }
    if (m_channels == 0) {
        return Fail("the format has no channels");
    }
    // The upper bound also guarantees that the rate fits the int it is stored in.
    if (rate == 0 || rate > 1000000) {
        return Fail("unsupported sample rate " + std::to_string(rate) + " Hz");
    }
    if (!IsSupportedDepth(m_bitsPerSample)) {
        return Fail("unsupported sample size of " + std::to_string(m_bitsPerSample) + " bits");
    }
    // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes per frame. With zero channels and odd depths
    // already refused, a match also means the block align is at least 1, which ReadData relies on
    // when dividing.
    if (m_blockAlign != m_channels * m_bitsPerSample / 8) {
        return Fail("block align " + std::to_string(m_blockAlign) + " does not match " +
                    std::to_string(m_channels) + " channels of " + std::to_string(m_bitsPerSample) +
                    " bits");
    }
    m_sampleRate = static_cast<int>(rate);
    m_hasFormat = true;
    return true;
}

bool WaveFile::ReadData(std::span<const std::uint8_t> body) {
    // The format must come first because the frame check below needs its block align.
    if (!m_hasFormat) {
        return Fail("the \"data\" chunk comes before the \"fmt \" chunk");
    }
    if (m_hasData) {
        return Fail("more than one \"data\" chunk");
    }
    if (body.size() % std::size_t(m_blockAlign) != 0) {
        return Fail("the \"data\" chunk holds " + std::to_string(body.size()) +
                    " bytes, not a whole number of " + std::to_string(m_blockAlign) +
                    "-byte frames");
    }
    // The samples are copied, so the caller may release the file's bytes after Parse.
    m_samples.assign(body.begin(), body.end());
    m_hasData = true;
    return true;
}

// Before a successful parse the block align is 0, and the count is 0 instead of a division by
// zero.
std::size_t WaveFile::FrameCount() const {
    return m_blockAlign == 0 ? 0 : m_samples.size() / std::size_t(m_blockAlign);
}

// 22050 frames at 44100 Hz give 0.5; without a parsed format the result is 0.
double WaveFile::Seconds() const {
    return m_sampleRate == 0 ? 0.0 : double(FrameCount()) / m_sampleRate;
}
