// Writes a finished sound as an 8-bit unsigned mono PCM wave file.
#pragma once

#include "Synth.h"

#include <string>

// Quantises with a little seeded dither inside the fades; false when the file cannot be written.
bool WriteWave8(const Synth& sound, const std::string& path, unsigned seed);
