// Plays the program's wave cues by resource id, one at a time, without waiting for them.
#pragma once

class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts the wave resource id and returns at once; a cue still playing is cut off.
    virtual void Play(int waveId) = 0;
    // Silences whatever is playing, at once.
    virtual void StopAll() = 0;
};
