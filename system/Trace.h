#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "system/Clock.h"

namespace skelvane::system {

// Seconds with at least millisecond precision and no trailing zeros beyond it: 0.100s, 1.95s ->
// 1.950s, 1ns -> 0.000000001s.
std::string formatTime(Nanoseconds time);

// A person-readable log of everything the session does. Off unless a sink is set; callers that
// build expensive text should check `enabled()` first.
class Trace {
  public:
    using Sink = std::function<void(std::string_view line)>;

    void setSink(Sink sink) { sink_ = std::move(sink); }
    bool enabled() const { return static_cast<bool>(sink_); }

    void line(Nanoseconds time, std::string_view stage, std::string_view text) const;

  private:
    Sink sink_;
};

}  // namespace skelvane::system
