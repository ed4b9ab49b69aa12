// Time as the view's animations and slides are paced by it: the present, and sleeping.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment; they only grow.
    virtual std::int64_t NowMs() = 0;
    // Holds the thread for ms milliseconds; input waits until it is over.
    virtual void Sleep(int ms) = 0;
};
