#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "system/Clock.h"
#include "system/Trace.h"

namespace skelvane::system {

// What the trace shows when a piece of work runs. A string literal is kept as a view and a time
// as a number, so that queueing work makes no text; only reading the label does, when the trace
// is on. Other text is owned.
class WorkLabel {
  public:
    WorkLabel() = default;
    // For string literals only: the view must outlive the work.
    template <std::size_t N>
    WorkLabel(const char (&literal)[N])  // NOLINT(google-explicit-constructor)
        : fixed_(literal, N - 1) {}
    WorkLabel(std::string text)  // NOLINT(google-explicit-constructor)
        : owned_(std::move(text)) {}

    // `literal` followed by `time` as the trace writes times.
    template <std::size_t N>
    static WorkLabel withTime(const char (&literal)[N], Nanoseconds time) {
        WorkLabel label(literal);
        label.time_ = time;
        return label;
    }

    bool empty() const { return fixed_.empty() && owned_.empty() && !time_; }

    std::string text() const {
        std::string out(fixed_);
        out += owned_;
        if (time_) {
            out += formatTime(*time_);
        }
        return out;
    }

  private:
    std::string_view fixed_;
    std::string owned_;
    std::optional<Nanoseconds> time_;
};

}  // namespace skelvane::system
