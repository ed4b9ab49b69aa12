// Reads a RIFF WAVE file held in memory: its PCM format and samples, every size checked first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class WaveFile {
public:
    static constexpr int kPcmFormatTag = 1;

    // Parses the bytes of a whole file. False when they are not an integer PCM wave (8, 16, 24
    // or 32 bits); Error() then says why and the accessors give zeros and no samples.
    bool Parse(std::span<const std::uint8_t> bytes);
    const std::string& Error() const { return m_error; }

    int FormatTag() const { return m_formatTag; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    int BitsPerSample() const { return m_bitsPerSample; }
    // Bytes per frame: one sample of every channel.
    int BlockAlign() const { return m_blockAlign; }
    // The sample bytes of the data chunk exactly as stored (8-bit samples are unsigned).
    const std::vector<std::uint8_t>& Samples() const { return m_samples; }
    std::size_t FrameCount() const;
    double Seconds() const;

private:
    bool ReadFormat(std::span<const std::uint8_t> body);
    bool ReadData(std::span<const std::uint8_t> body);
    bool Fail(std::string reason);

    std::string m_error;
    int m_formatTag = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    int m_blockAlign = 0;
    bool m_hasFormat = false;
    bool m_hasData = false;
    std::vector<std::uint8_t> m_samples;
};
