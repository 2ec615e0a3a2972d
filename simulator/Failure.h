#pragma once

#include <string>

namespace skelvane::simulator {

// Why a scenario stopped: the line, and "expected WHAT, got WHAT" or another short message.
struct Failure {
    int line = 0;
    std::string message;
};

}  // namespace skelvane::simulator
