#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "common/Printable.h"

namespace skelvane::simulator {

// Writes `line` and a line break to standard output through printable(), so that nothing a
// scenario, a file name or the app hands over can drive the terminal or end the line early.
inline void printLine(std::string_view line) {
    const std::string shown = printable(line);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace skelvane::simulator
