#pragma once

#include <cstdint>
#include <string_view>

#include "common/Result.h"

namespace skelvane::scenario {

enum class DecimalProblem {
    notDigits,  // empty, or anything but the digits 0-9 (no sign, no blank, no point)
    tooLarge,   // beyond int64
};

// The value of a run of decimal digits: every count, size and part of a duration the scenario
// language reads goes through here, so they agree on what a number is and where it ends.
Result<std::int64_t, DecimalProblem> readDecimal(std::string_view digits);

}  // namespace skelvane::scenario
