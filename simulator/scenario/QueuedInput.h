#pragma once

#include <cstdint>

#include "simulator/scenario/Scenario.h"

namespace skelvane::scenario {

// What the statements of one `together` block may queue before the block settles: as many
// pieces of input as one settle may run. A block that queues more could never settle, and would
// hold all of it in memory first.
inline constexpr std::int64_t maxQueuedInTogether = 100'000;

// The pieces of input a statement inside `together` queues: each key event, activation and
// disable notice is one.
std::int64_t queuedInputs(const StatementBody& body);

}  // namespace skelvane::scenario
