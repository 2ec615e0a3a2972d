#pragma once

#include <cstdint>

namespace skelvane::system {

using Nanoseconds = std::int64_t;

inline constexpr Nanoseconds nanosecondsPerSecond = 1'000'000'000;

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
