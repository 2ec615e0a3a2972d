#pragma once

#include <string>

#include "common/Result.h"

namespace skelvane::simulator {

// Why a scenario stopped: the line, and "expected WHAT, got WHAT" or another short message.
struct Failure {
    int line = 0;
    std::string message;
};

// How a statement, or a scenario, went: done, or the Failure that stopped it.
using Outcome = Result<void, Failure>;

}  // namespace skelvane::simulator
