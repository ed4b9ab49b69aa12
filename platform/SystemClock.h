// The system's steady clock, on which the program paces its animations.
#pragma once

#include "Clock.h"

class SystemClock : public Clock {
public:
    std::int64_t NowMs() override;
    void Sleep(int ms) override;
};
