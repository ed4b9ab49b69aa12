// A sound service that writes what it is asked to do into a shared log.
#pragma once

#include "SoundService.h"

#include <functional>
#include <string>
#include <vector>

class RecordingSound : public SoundService {
public:
    explicit RecordingSound(std::vector<std::string>& log, std::function<void()> onStop = {})
        : m_log(log), m_onStop(std::move(onStop)) {}

    void Play(int waveId) override { m_log.push_back("cue " + std::to_string(waveId)); }
    void StopAll() override {
        if (m_onStop)
            m_onStop();
        m_log.push_back("stop");
    }

private:
    std::vector<std::string>& m_log;
    std::function<void()> m_onStop;
};
