#include "platform/stdio/StandardOutput.h"

#include <cstdio>

namespace platform::stdio {

void printLine(std::string_view text) {
    // Flushed at once: an application started from a terminal shows each line as it happens.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace platform::stdio
