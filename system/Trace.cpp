#include "system/Trace.h"

#include <cstdio>

namespace skelvane::system {

std::string formatTime(Nanoseconds time) {
    const Nanoseconds seconds = time / nanosecondsPerSecond;
    const Nanoseconds fraction = time % nanosecondsPerSecond;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09lld", static_cast<long long>(fraction));
    std::string tail(digits);
    while (tail.size() > 3 && tail.back() == '0') {
        tail.pop_back();
    }
    return std::to_string(seconds) + "." + tail + "s";
}

void Trace::line(Nanoseconds time, std::string_view stage, std::string_view text) const {
    if (!sink_) {
        return;
    }
    // Appended piece by piece: GCC 12 at -O3 reports a false overlap (-Wrestrict) for a literal
    // prepended to a temporary string.
    std::string out = "[";
    out += formatTime(time);
    out += "] ";
    out += stage;
    out += ": ";
    out += text;
    sink_(out);
}

}  // namespace skelvane::system
