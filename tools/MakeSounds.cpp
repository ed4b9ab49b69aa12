// Synthesises every sound cue of the game into the resource folder given on the command line.
#include "ResourceIds.h"
#include "Synth.h"
#include "WaveWriter.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Notes of the yo scale around D, the tuning every melodic cue is played in.
constexpr double kD4 = 293.66, kE4 = 329.63, kG4 = 392.00, kA4 = 440.00, kB4 = 493.88;
constexpr double kD5 = 587.33, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00, kD6 = 1174.66;
constexpr double kD3 = 146.83;

// The opening: a koto phrase rising and answering itself, closing on an open chord.
Synth Opening() {
    Synth s(22254, 3.34);
    const double phrase[][2] = {{0.00, kD4}, {0.17, kG4}, {0.34, kA4}, {0.51, kD5}, {0.85, kB4},
                                {1.02, kA4}, {1.19, kG4}, {1.53, kE4}, {1.70, kG4}, {1.87, kA4}};
    for (const auto& note : phrase) {
        s.Pluck(note[0], note[1], 0.5);
    }
    const double chord[] = {kD3, kD4, kA4, kD5, kE5};
    for (int i = 0; i < 5; ++i) {
        s.Pluck(2.21 + 0.035 * i, chord[i], 0.42, 1.3);
    }
    s.Room(0.35);
    s.Normalise(0.70);
    s.Fade(0.004, 0.45);
    return s;
}

// The reset: the strings swept upwards, a small chime where the sparkles are.
Synth Reset() {
    Synth s(22050, 0.67);
    const double sweep[] = {kD4, kE4, kG4, kA4, kB4, kD5, kE5};
    for (int i = 0; i < 7; ++i) {
        s.Pluck(0.045 * i, sweep[i], 0.42, 4.0);
    }
    s.Bell(0.33, kD6 * 2, 0.12);
    s.Room(0.25);
    s.Normalise(0.62);
    s.Fade(0.003, 0.18);
    return s;
}

// The undo: a short soft step downwards.
Synth Undo() {
    Synth s(11127, 0.08);
    s.Glide(0.0, 0.08, 980, 560, 0.6);
    s.Normalise(0.55);
    s.Fade(0.004, 0.02);
    return s;
}

// A tile set down on the board: a hard, dry knock of wood on wood.
Synth Place() {
    Synth s(22050, 0.07);
    s.Knock(0.0, 680, 0.6);
    s.Drum(0.0, 150, 0.35, 60.0);
    s.Normalise(0.72);
    s.Fade(0.001, 0.015);
    return s;
}

// The full board: two chimes, a fifth apart.
Synth Finish() {
    Synth s(22254, 0.99);
    s.Bell(0.0, kG5, 0.5);
    s.Bell(0.14, kD6, 0.45);
    s.Room(0.3);
    s.Normalise(0.66);
    s.Fade(0.003, 0.25);
    return s;
}

// The match result: a drum, a three-note call and a strummed chord under a second drum beat.
Synth Result() {
    Synth s(22254, 1.93);
    s.Drum(0.0, 72, 0.55);
    const double call[][2] = {{0.02, kG4}, {0.16, kA4}, {0.30, kD5}, {0.52, kE5}};
    for (const auto& note : call) {
        s.Pluck(note[0], note[1], 0.45, 3.0);
    }
    s.Drum(0.74, 60, 0.6);
    const double chord[] = {kD3, kA4, kD5, kE5, kA5};
    for (int i = 0; i < 5; ++i) {
        s.Pluck(0.76 + 0.03 * i, chord[i], 0.4, 1.6);
    }
    s.Room(0.3);
    s.Normalise(0.70);
    s.Fade(0.004, 0.40);
    return s;
}

struct Cue {
    int id;
    std::function<Synth()> make;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "wave";
    std::filesystem::create_directories(folder);
    const Cue cues[] = {{140, Opening}, {135, Reset},  {133, Undo},
                        {136, Place},   {137, Finish}, {143, Result}};
    bool ok = true;
    for (const Cue& cue : cues) {
        const std::string path = (folder / (std::to_string(cue.id) + ".wav")).string();
        if (!WriteWave8(cue.make(), path, static_cast<unsigned>(cue.id))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
