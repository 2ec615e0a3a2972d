#include "simulator/scenario/Decimal.h"

#include <limits>

namespace skelvane::scenario {

Result<std::int64_t, DecimalProblem> readDecimal(std::string_view digits) {
    if (digits.empty()) {
        return err(DecimalProblem::notDigits);
    }
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    bool tooLarge = false;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return err(DecimalProblem::notDigits);
        }
        const std::int64_t digit = c - '0';
        // Read on past an overflow: "99999999999999999999x" is not a number at all.
        if (tooLarge || value > (limit - digit) / 10) {
            tooLarge = true;
            continue;
        }
        value = value * 10 + digit;
    }
    if (tooLarge) {
        return err(DecimalProblem::tooLarge);
    }
    return value;
}

}  // namespace skelvane::scenario
