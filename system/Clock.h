#pragma once

#include <cstdint>
#include <limits>

namespace skelvane::system {

using Nanoseconds = std::int64_t;

inline constexpr Nanoseconds nanosecondsPerSecond = 1'000'000'000;

// `time` plus a non-negative `duration`, saturated at the end of the clock rather than
// overflowing: a deadline past the end means "never before the end".
constexpr Nanoseconds later(Nanoseconds time, Nanoseconds duration) {
    constexpr Nanoseconds end = std::numeric_limits<Nanoseconds>::max();
    return duration > end - time ? end : time + duration;
}

// The session's virtual clock: whole nanoseconds since boot. It moves only when told to.
class VirtualClock {
  public:
    Nanoseconds now() const { return now_; }
    // Time never runs backwards: an earlier `time` is ignored.
    void advanceTo(Nanoseconds time) {
        if (time > now_) {
            now_ = time;
        }
    }

  private:
    Nanoseconds now_ = 0;
};

}  // namespace skelvane::system
