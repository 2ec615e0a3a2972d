#pragma once

#include <chrono>
#include <cstdint>

namespace platform::dispatch {

// A point on the main queue's clock, in whole nanoseconds since the session started.
struct DispatchTime {
    std::int64_t nanoseconds = 0;

    friend constexpr auto operator<=>(DispatchTime, DispatchTime) = default;
};

// The current dispatch time.
DispatchTime now();

// A deadline a fixed duration after `time`. Durations are exact: 100ms is 100,000,000 ns.
constexpr DispatchTime operator+(DispatchTime time, std::chrono::nanoseconds delay) {
    return DispatchTime{time.nanoseconds + delay.count()};
}

}  // namespace platform::dispatch
