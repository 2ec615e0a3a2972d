#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simulator/scenario/Scenario.h"

namespace skelvane::scenario {

// What the statements of one `together` block may queue before the block settles: as many
// pieces of input as one settle may run. A block that queues more could never settle, and would
// hold all of it in memory first.
inline constexpr std::int64_t maxQueuedInTogether = 100'000;

// `together` ... `end`: the statements between queue their input without settling in between,
// and the block settles once at its end. It holds only statements whose forms may stand inside
// `together` (each queues StatementBody::queuedInputs() pieces of input); the file's parser fills
// it.
struct Together {
    std::vector<Statement> statements;
    bool operator==(const Together&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    void clearPositions() {
        for (Statement& inner : statements) {
            inner.line = inner.column = 0;
            inner.body.clearPositions();
        }
    }
};

}  // namespace skelvane::scenario
