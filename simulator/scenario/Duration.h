#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Result.h"

namespace skelvane::scenario {

// A span of virtual time in whole nanoseconds.
using Nanoseconds = std::int64_t;

// Why a duration was rejected, as a complete error message.
struct DurationError {
    std::string message;

    bool operator==(const DurationError&) const = default;
};

// Parses a decimal number with the unit `s` or `ms` (`2s`, `0.1s`, `1.95s`, `100ms`, `0.5ms`)
// into exact nanoseconds, without floating point. A fraction needs digits on both sides of the
// point; more fractional digits than whole nanoseconds hold, and values beyond int64, are errors.
Result<Nanoseconds, DurationError> parseDuration(std::string_view text);

// Canonical text of a duration: whole seconds as `2s`, whole milliseconds under a second as
// `100ms`, anything else as seconds with a trimmed fraction (`1.95s`, `0.000000001s`).
// parseDuration reads the text of a non-negative duration back to the same value.
std::string formatDuration(Nanoseconds duration);

}  // namespace skelvane::scenario
