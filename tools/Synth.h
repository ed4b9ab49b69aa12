// Additive voices (plucked string, bell, wood block, drum) mixed into a buffer of samples in [-1,
// 1].
#pragma once

#include <vector>

class Synth {
public:
    Synth(int sampleRate, double seconds);

    int SampleRate() const { return m_rate; }
    const std::vector<double>& Samples() const { return m_samples; }

    // A koto-like string plucked at the time given, ringing out over its harmonics.
    void Pluck(double at, double frequency, double gain, double decay = 2.4);
    // A struck chime: a few inharmonic partials, the higher ones fading sooner.
    void Bell(double at, double frequency, double gain);
    // A hard wooden knock: three stiff, quickly damped modes and a short tap of noise.
    void Knock(double at, double frequency, double gain);
    // A soft low drum whose pitch sinks as it fades.
    void Drum(double at, double frequency, double gain, double decay = 7.0);
    // A sine gliding from one pitch to another, with a quick rise and a smooth fall.
    void Glide(double at, double duration, double from, double to, double gain);

    // A small room: feedback echoes, diffused and softened, mixed under the dry sound.
    void Room(double wet);
    // Scales the whole so that its loudest sample reaches peak.
    void Normalise(double peak);
    // Raised-cosine fades, so the sound starts and ends at rest without a click.
    void Fade(double inSeconds, double outSeconds);
    // Fade level at each sample (1 between the fades), for dithering only where sound is.
    double FadeLevel(std::size_t index) const;

private:
    void AddPartial(std::size_t start, double frequency, double amplitude, double decay,
                    double attackSeconds);

    int m_rate;
    std::vector<double> m_samples;
    double m_fadeIn = 0.0;
    double m_fadeOut = 0.0;
};
