#pragma once

#include <string_view>

namespace platform::stdio {

// Writes `text` and a newline to the process's standard output.
void printLine(std::string_view text);

}  // namespace platform::stdio
