// The system's steady clock, and sleeping on it.
#include "SystemClock.h"

#include "System.h"

#include <chrono>

std::int64_t SystemClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(int ms) {
    System::Sleep(ms);
}
