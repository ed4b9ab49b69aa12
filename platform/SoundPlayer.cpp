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
#include <QThread>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Short streams never start below the server's prebuffer, and the end of a stream is lost
// when it is drained: 300 ms of silence after every cue covers both.
constexpr int kPaddingMs = 300;

// Long enough for the sound server's answers to what the player last asked of it.
constexpr int kServerAnswerMs = 100;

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
    QAudioSink& OutputFor(const QAudioDevice& device, const QAudioFormat& format);
    void Stop();
    // Once the sink has played all it was given it is stopped, so that its timer stops too.
    void Follow(QAudioSink& output);

    std::map<int, std::optional<Cue>> cues;
    // One sink per format of the cues, for the whole run: a sink is never destroyed while the
    // game runs, because destroying one runs the event loop, which would let input and repaints
    // in wherever a cue is started.
    std::vector<std::unique_ptr<QAudioSink>> outputs;
    QAudioSink* playing = nullptr;
    bool noDevice = false;
};

const Cue* SoundPlayer::Impl::Find(int waveId) {
    auto found = cues.find(waveId);
    if (found == cues.end())
        found = cues.emplace(waveId, ReadCue(waveId)).first;
    return found->second ? &*found->second : nullptr;
}

QAudioSink& SoundPlayer::Impl::OutputFor(const QAudioDevice& device, const QAudioFormat& format) {
    for (const auto& output : outputs)
        if (output->format() == format)
            return *output;
    QAudioSink& output = *outputs.emplace_back(std::make_unique<QAudioSink>(device, format));
    // Queued: a sink stopped from inside its own signal starts its timer again afterwards.
    QObject::connect(
        &output, &QAudioSink::stateChanged, &output, [this, &output] { Follow(output); },
        Qt::QueuedConnection);
    return output;
}

// What a signal says may be stale by the time it arrives, and about an earlier cue on the same
// sink: the signals of a cue started before a long sleep (an animation) arrive after the sleep,
// when the next cue may be playing; and the end of a cue that ran out while the thread was busy
// is told after the next cue has started. Only the sink's state as it is now tells whether the
// cue now playing has played.
void SoundPlayer::Impl::Follow(QAudioSink& output) {
    if (playing == &output && output.state() == QAudio::IdleState)
        Stop();
}

void SoundPlayer::Impl::Stop() {
    if (playing)
        playing->stop();
    playing = nullptr;
}

SoundPlayer::SoundPlayer() : m_impl(std::make_unique<Impl>()) {
    NextHandler();
}

SoundPlayer::~SoundPlayer() {
    StopAll();
    if (m_impl->outputs.empty())
        return;
    m_impl->outputs.clear();
    // The sound server answers a stopped stream a moment later, on the sound system's own
    // thread; the multimedia layer disconnects from the server at exit without waiting for it,
    // and an answer that arrives just then aborts the program inside the sound library.
    QThread::msleep(kServerAnswerMs);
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
    QAudioSink& sink = m_impl->OutputFor(device, cue->format);
    QIODevice* stream = sink.start();
    if (!stream || sink.error() != QAudio::NoError) {
        sink.stop();
        return;
    }
    const qsizetype padding =
        std::max<qsizetype>(sink.bufferSize(), cue->format.bytesForDuration(kPaddingMs * 1000));
    stream->write(cue->samples + QByteArray(padding, SilenceOf(cue->format)));
    m_impl->playing = &sink;
}

void SoundPlayer::StopAll() {
    m_impl->Stop();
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
