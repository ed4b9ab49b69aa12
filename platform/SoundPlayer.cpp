// Wave cues played in push mode on a QAudioSink: the whole cue is written at once, so it goes
// on while the thread sleeps, and padded with silence, so a short cue starts and is not cut.
#include "SoundPlayer.h"

#include "WaveFile.h"
#include "qt/ResourceLocation.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>

#include <map>
#include <optional>

namespace {

// Short streams never start below the server's prebuffer, and the end of a stream is lost
// when it is drained: 300 ms of silence after every cue covers both.
constexpr int kPaddingMs = 300;

struct Cue {
    QAudioFormat format;
    QByteArray samples;
};

std::optional<Cue> ReadCue(int waveId);

void QuietAboutMissingServer(QtMsgType type, const QMessageLogContext& context,
                             const QString& message);

// The handler that had the messages before the player filtered them; asking for it the
// first time puts the filter in place.
QtMessageHandler NextHandler() {
    static const QtMessageHandler next = qInstallMessageHandler(QuietAboutMissingServer);
    return next;
}

// The sound backend reports a missing sound server as a warning; for the game that only means
// silence, so those lines are kept off the terminal and every other message passes on.
void QuietAboutMissingServer(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.startsWith(u"PulseAudioService: pa_context_connect() failed") ||
        message.startsWith(u"No audio device detected"))
        return;
    NextHandler()(type, context, message);
}

char SilenceOf(const QAudioFormat& format) {
    return format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
}

} // namespace

struct SoundPlayer::Impl {
    const Cue* Find(int waveId);

    std::map<int, std::optional<Cue>> cues;
    std::unique_ptr<QAudioSink> sink;
    bool noDevice = false;
};

const Cue* SoundPlayer::Impl::Find(int waveId) {
    auto found = cues.find(waveId);
    if (found == cues.end())
        found = cues.emplace(waveId, ReadCue(waveId)).first;
    return found->second ? &*found->second : nullptr;
}

SoundPlayer::SoundPlayer() : m_impl(std::make_unique<Impl>()) {
    NextHandler();
}

SoundPlayer::~SoundPlayer() {
    StopAll();
}

void SoundPlayer::Play(int waveId) {
    StopAll();
    const Cue* cue = m_impl->Find(waveId);
    if (!cue || m_impl->noDevice)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        // Without a sound server there is nothing to play on for the rest of the run.
        m_impl->noDevice = true;
        return;
    }
    auto sink = std::make_unique<QAudioSink>(device, cue->format);
    QIODevice* stream = sink->start();
    if (!stream || sink->error() != QAudio::NoError)
        return;
    const qsizetype padding =
        std::max<qsizetype>(sink->bufferSize(), cue->format.bytesForDuration(kPaddingMs * 1000));
    stream->write(cue->samples + QByteArray(padding, SilenceOf(cue->format)));
    m_impl->sink = std::move(sink);
}

void SoundPlayer::StopAll() {
    if (m_impl->sink) {
        m_impl->sink->stop();
        m_impl->sink.reset();
    }
}

namespace {

std::optional<QAudioFormat::SampleFormat> SampleFormatOf(int bitsPerSample) {
    switch (bitsPerSample) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return std::nullopt;
    }
}

std::optional<Cue> ReadCue(int waveId) {
    QFile file(WaveResource(waveId));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    WaveFile wave;
    if (!wave.Parse({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size())}))
        return std::nullopt;
    const auto sampleFormat = SampleFormatOf(wave.BitsPerSample());
    if (!sampleFormat)
        return std::nullopt;
    Cue cue;
    cue.format.setSampleRate(wave.SampleRate());
    cue.format.setChannelCount(wave.Channels());
    cue.format.setSampleFormat(*sampleFormat);
    cue.samples = QByteArray(reinterpret_cast<const char*>(wave.Samples().data()),
                             static_cast<qsizetype>(wave.Samples().size()));
    return cue;
}

} // namespace
