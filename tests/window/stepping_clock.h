// A clock for the search's delay that moves on by a fixed step each time it is read, so a
// search seems to last as long as a test wants without any real waiting.
#pragma once

#include "wizard/delayed_search_display.h"

#include <chrono>

namespace testing_support {

inline wizard::DelayedSearchDisplay::Clock SteppingClock(std::chrono::milliseconds step) {
    return [step, now = std::chrono::steady_clock::time_point{}]() mutable {
        const auto reading = now;
        now += step;
        return reading;
    };
}

} // namespace testing_support
