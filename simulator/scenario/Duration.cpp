#include "simulator/scenario/Duration.h"

#include <limits>

#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

namespace {

constexpr Nanoseconds nanosecondsPerSecond = 1'000'000'000;
constexpr Nanoseconds nanosecondsPerMillisecond = 1'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

DurationError malformed(std::string_view text) {
    return {"expected a duration such as 2s or 100ms, found " + quoteForMessage(text)};
}

}  // namespace

std::variant<Nanoseconds, DurationError> parseDuration(std::string_view text) {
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
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) {
        return malformed(text);
    }
    for (const char c : whole) {
        if (!isDigit(c)) {
            return malformed(text);
        }
    }
    for (const char c : fraction) {
        if (!isDigit(c)) {
            return malformed(text);
        }
    }
    if (fraction.size() > static_cast<std::size_t>(fractionDigitsAllowed)) {
        return DurationError{"duration " + quoteForMessage(text) + " is finer than a nanosecond"};
    }

    constexpr Nanoseconds limit = std::numeric_limits<Nanoseconds>::max();
    const auto tooLong = [text] {
        return DurationError{"duration " + quoteForMessage(text) + " is too long"};
    };
    Nanoseconds wholeValue = 0;
    for (const char c : whole) {
        const Nanoseconds digit = c - '0';
        if (wholeValue > (limit - digit) / 10) {
            return tooLong();
        }
        wholeValue = wholeValue * 10 + digit;
    }
    if (wholeValue > limit / unit) {
        return tooLong();
    }
    Nanoseconds fractionValue = 0;
    Nanoseconds scale = unit;
    for (const char c : fraction) {
        scale /= 10;
        fractionValue += (c - '0') * scale;
    }
    const Nanoseconds wholeNanoseconds = wholeValue * unit;
    if (wholeNanoseconds > limit - fractionValue) {
        return tooLong();
    }
    return wholeNanoseconds + fractionValue;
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
