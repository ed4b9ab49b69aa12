// The program's sound service: wave cues from the resources played on the default output.
#pragma once

#include "SoundService.h"

#include <memory>

class SoundPlayer : public SoundService {
public:
    SoundPlayer();
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void Play(int waveId) override;
    void StopAll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
