// Additive synthesis: every voice is a sum of exponentially decaying sine partials.
#include "Synth.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Mixes voices into one buffer of fixed length, then treats that buffer as a whole. Each voice
// turns its start time into a sample index and adds to what is there, so voices may overlap and
// come in any order, but start times must not be negative. Room echoes only what has been added
// before it and raises the level, so Normalise belongs after it, and Fade after Room, or echoes
// would sound in the faded ends. Fade also stores its lengths, which FadeLevel reads later.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

} // namespace

// The buffer starts silent and never grows, so voices and echoes are cut at its end. Half a second
// at 22050 Hz makes 11025 samples.
Synth::Synth(int sampleRate, double seconds)
    : m_rate(sampleRate), m_samples(static_cast<std::size_t>(std::lround(seconds * sampleRate))) {}

void Synth::AddPartial(std::size_t start, double frequency, double amplitude, double decay,
                       double attackSeconds) {
    // A sine at or above half the sample rate would fold down to a false lower pitch. At 22050 Hz
    // a string plucked at 1000 Hz keeps ten of its twelve partials, as the eleventh lies near
    // 11198 Hz.
    if (frequency >= m_rate / 2.0) {
        return;
    }
    const double attack = std::max(1.0, attackSeconds * m_rate);
    for (std::size_t i = start; i < m_samples.size(); ++i) {
        const double t = double(i - start) / m_rate;
        const double envelope = std::exp(-decay * t);
        // The envelope only falls when decay is positive, so nothing audible follows. The cut
        // comes after about 9.2 / decay seconds: 3.8 s for 2.4, 0.12 s for 75.
        if (envelope < 1e-4) {
            break;
        }
        const double rise = std::min(1.0, (i - start) / attack);
        // A raised cosine leaves 0 and reaches 1 with a level slope, which avoids a click at the
        // onset.
        const double swell = 0.5 - 0.5 * std::cos(std::numbers::pi * rise);
        m_samples[i] += amplitude * envelope * swell * std::sin(kTwoPi * frequency * t);
    }
}

void Synth::Pluck(double at, double frequency, double gain, double decay) {
    const std::size_t start = std::size_t(at * m_rate);
    const double pluckPoint = 0.23;
    for (int k = 1; k <= 12; ++k) {
        // Stiffness makes upper partials a little sharp: the twelfth lies about 2 percent above
        // twelve times the fundamental.
        const double stretch = std::sqrt(1.0 + 0.0003 * k * k);
        // A partial with a node near the plucking point is weak. For k = 4 the sine is about 0.25,
        // against 0.66 for k = 1.
        const double amplitude =
            std::abs(std::sin(k * std::numbers::pi * pluckPoint)) / std::pow(k, 1.15);
        AddPartial(start, frequency * k * stretch, gain * amplitude, decay * (1.0 + 0.55 * (k - 1)),
                   0.002);
    }
}

void Synth::Bell(double at, double frequency, double gain) {
    const std::size_t start = std::size_t(at * m_rate);
    // The three tables share one index, so they and the loop's count must change together.
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40};
    const double amplitudes[] = {1.0, 0.45, 0.32, 0.16, 0.09};
    const double decays[] = {3.2, 4.5, 6.0, 8.5, 11.0};
    for (int p = 0; p < 5; ++p) {
        AddPartial(start, frequency * ratios[p], gain * amplitudes[p], decays[p], 0.003);
    }
}

void Synth::Knock(double at, double frequency, double gain) {
    const std::size_t start = std::size_t(at * m_rate);
    const double ratios[] = {1.0, 2.57, 4.29};
    const double amplitudes[] = {1.0, 0.45, 0.2};
    const double decays[] = {75.0, 110.0, 150.0};
    for (int p = 0; p < 3; ++p) {
        AddPartial(start, frequency * ratios[p], gain * amplitudes[p], decays[p], 0.0015);
    }
    // Seeding from the frequency makes knocks of equal pitch carry the same noise on every run.
    Rng rng(static_cast<std::uint64_t>(frequency * 1000));
    double smooth = 0.0;
    const std::size_t tap = std::size_t(0.004 * m_rate);
    for (std::size_t i = 0; i < tap && start + i < m_samples.size(); ++i) {
        // Moves 35 percent of the way to each new random value, which dulls the hiss.
        smooth += 0.35 * (rng.Signed() - smooth);
        const double fall = 1.0 - double(i) / tap;
        m_samples[start + i] += gain * 0.5 * smooth * fall * std::sin(std::numbers::pi * i / tap);
    }
}

void Synth::Drum(double at, double frequency, double gain, double decay) {
    const std::size_t start = std::size_t(at * m_rate);
    double phase = 0.0;
    for (std::size_t i = start; i < m_samples.size(); ++i) {
        const double t = double(i - start) / m_rate;
        const double pitch = frequency * (1.0 + 0.6 * std::exp(-t * 30.0));
        // The pitch changes with time, so the phase is summed sample by sample to keep the wave
        // continuous. At 80 Hz the pitch starts at 128 and is near 82 after 0.1 s.
        phase += kTwoPi * pitch / m_rate;
        const double rise = std::min(1.0, t / 0.004);
        m_samples[i] += gain * rise * std::exp(-t * decay) * std::sin(phase);
    }
}

void Synth::Glide(double at, double duration, double from, double to, double gain) {
    const std::size_t start = std::size_t(at * m_rate);
    const std::size_t length = std::size_t(duration * m_rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < length && start + i < m_samples.size(); ++i) {
        const double u = double(i) / length;
        phase += kTwoPi * (from + (to - from) * u) / m_rate;
        const double rise = std::min(1.0, u / 0.08);
        // Reaches zero just as the length runs out, so the glide needs no cut-off.
        const double envelope = rise * std::pow(1.0 - u, 1.6);
        m_samples[start + i] += gain * envelope * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
    }
}

void Synth::Room(double wet) {
    const std::size_t n = m_samples.size();
    const double combDelays[] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double feedback = 0.62;
    std::vector<double> echo(n, 0.0);
    for (double delay : combDelays) {
        const std::size_t d = std::size_t(delay * m_rate);
        std::vector<double> comb(n, 0.0);
        for (std::size_t i = d; i < n; ++i) {
            // Each pass returns 62 percent of the last, so the echoes die out; a feedback of 1 or
            // more would not. The combs read the dry samples, which stay untouched until the end.
            comb[i] = m_samples[i - d] + feedback * comb[i - d];
            echo[i] += comb[i] / 4.0;
        }
    }
    // Two allpass stages smear the combs' regular repeats into a diffuse tail.
    const double gain = 0.7;
    for (double delay : {0.0050, 0.0017}) {
        const std::size_t d = std::size_t(delay * m_rate);
        std::vector<double> diffused(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double delayed = i >= d ? echo[i - d] + gain * diffused[i - d] : 0.0;
            // An allpass changes the timing of the echoes but not the balance of frequencies. The
            // swap below hands this stage's output to the next.
            diffused[i] = delayed - gain * echo[i];
        }
        echo.swap(diffused);
    }
    double smooth = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        smooth += 0.4 * (echo[i] - smooth);
        m_samples[i] += wet * smooth;
    }
}

void Synth::Normalise(double peak) {
    double loudest = 0.0;
    for (double s : m_samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer is left alone, as there is nothing to divide by. Quiet sound is raised too:
    // a loudest of 0.5 and a peak of 0.9 give a factor of 1.8.
    if (loudest > 0.0) {
        for (double& s : m_samples) {
            s *= peak / loudest;
        }
    }
}

void Synth::Fade(double inSeconds, double outSeconds) {
    // Must be stored before the loop, because FadeLevel reads them.
    m_fadeIn = inSeconds;
    m_fadeOut = outSeconds;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        m_samples[i] *= FadeLevel(i);
    }
}

double Synth::FadeLevel(std::size_t index) const {
    const double n = double(m_samples.size() - 1);
    const double fromStart = index / std::max(1.0, m_fadeIn * m_rate);
    const double toEnd = (n - index) / std::max(1.0, m_fadeOut * m_rate);
    // The lower ramp wins, so overlapping fades never exceed either one. With a fade-in of 100
    // samples, index 25 gives 0.25, which the cosine turns into 0.146. Before Fade is called each
    // ramp is one sample long.
    const double level = std::clamp(std::min(fromStart, toEnd), 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * level);
}
