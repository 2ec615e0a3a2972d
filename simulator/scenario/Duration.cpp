#include "simulator/scenario/Duration.h"

#include <limits>

#include "simulator/scenario/Decimal.h"
#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

namespace {

constexpr Nanoseconds nanosecondsPerSecond = 1'000'000'000;
constexpr Nanoseconds nanosecondsPerMillisecond = 1'000'000;

Err<DurationError> malformed(std::string_view text) {
    return err(
        DurationError{"expected a duration such as 2s or 100ms, found " + quoteForMessage(text)});
}

}  // namespace

Result<Nanoseconds, DurationError> parseDuration(std::string_view text) {
    Nanoseconds unit = 0;
    int fractionDigitsAllowed = 0;
    std::string_view number;
    if (text.size() > 2 && text.substr(text.size() - 2) == "ms") {
        unit = nanosecondsPerMillisecond;
        fractionDigitsAllowed = 6;
        number = text.substr(0, text.size() - 2);
    } else if (text.size() > 1 && text.back() == 's') {
        unit = nanosecondsPerSecond;
        fractionDigitsAllowed = 9;
        number = text.substr(0, text.size() - 1);
    } else {
        return malformed(text);
    }

    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    const auto wholeValue = readDecimal(whole);
    const auto fractionValue = point == std::string_view::npos
                                   ? Result<std::int64_t, DecimalProblem>(0)
                                   : readDecimal(fraction);
    const auto notDigits = [](const Result<std::int64_t, DecimalProblem>& part) {
        return !part && part.error() == DecimalProblem::notDigits;
    };
    if (notDigits(wholeValue) || notDigits(fractionValue)) {
        return malformed(text);
    }
    if (fraction.size() > static_cast<std::size_t>(fractionDigitsAllowed)) {
        return err(
            DurationError{"duration " + quoteForMessage(text) + " is finer than a nanosecond"});
    }
    const auto tooLong = [text] {
        return err(DurationError{"duration " + quoteForMessage(text) + " is too long"});
    };
    constexpr Nanoseconds limit = std::numeric_limits<Nanoseconds>::max();
    if (!wholeValue || *wholeValue > limit / unit) {
        return tooLong();
    }
    // At most as many fractional digits as the unit has places, so this division is exact.
    Nanoseconds scale = unit;
    for (std::size_t digit = 0; digit < fraction.size(); ++digit) {
        scale /= 10;
    }
    const Nanoseconds wholeNanoseconds = *wholeValue * unit;
    const Nanoseconds fractionNanoseconds = *fractionValue * scale;
    if (wholeNanoseconds > limit - fractionNanoseconds) {
        return tooLong();
    }
    return wholeNanoseconds + fractionNanoseconds;
}

std::string formatDuration(Nanoseconds duration) {
    // Unsigned, so that the magnitude of the most negative value is representable.
    const std::uint64_t magnitude = duration < 0 ? 0 - static_cast<std::uint64_t>(duration)
                                                 : static_cast<std::uint64_t>(duration);
    const std::string sign = duration < 0 ? "-" : "";
    constexpr auto perSecond = static_cast<std::uint64_t>(nanosecondsPerSecond);
    constexpr auto perMillisecond = static_cast<std::uint64_t>(nanosecondsPerMillisecond);
    if (magnitude % perSecond == 0) {
        return sign + std::to_string(magnitude / perSecond) + "s";
    }
    if (magnitude < perSecond && magnitude % perMillisecond == 0) {
        return sign + std::to_string(magnitude / perMillisecond) + "ms";
    }
    std::string fraction = std::to_string(magnitude % perSecond);
    fraction.insert(0, 9 - fraction.size(), '0');
    while (fraction.back() == '0') {
        fraction.pop_back();
    }
    return sign + std::to_string(magnitude / perSecond) + "." + fraction + "s";
}

}  // namespace skelvane::scenario
