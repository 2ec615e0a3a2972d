#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

namespace platform::dispatch {

// A point on the main queue's clock, in whole nanoseconds since a fixed point the platform
// chooses (the session's start when simulated, an arbitrary moment on a Mac): only the order of
// two points and the distance between them mean anything.
struct DispatchTime {
    std::int64_t nanoseconds = 0;

    friend constexpr auto operator<=>(DispatchTime, DispatchTime) = default;
};

// The current dispatch time.
DispatchTime now();

// A deadline a fixed duration after `time`. Durations are exact: 100ms is 100,000,000 ns. A
// deadline past either end of the clock stays at that end, as the clock itself does: wrapping
// around would put a far deadline in the past and run its block at once.
constexpr DispatchTime operator+(DispatchTime time, std::chrono::nanoseconds delay) {
    constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t earliest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t step = delay.count();
    if (step > 0 && time.nanoseconds > latest - step) {
        return DispatchTime{latest};
    }
    if (step < 0 && time.nanoseconds < earliest - step) {
        return DispatchTime{earliest};
    }
    return DispatchTime{time.nanoseconds + step};
}

}  // namespace platform::dispatch
