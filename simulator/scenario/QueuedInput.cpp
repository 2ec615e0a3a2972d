#include "simulator/scenario/QueuedInput.h"

#include <limits>

namespace skelvane::scenario {

std::int64_t queuedInputs(const StatementBody& body) {
    if (std::holds_alternative<Key>(body)) {
        return 2;
    }
    if (const auto* hold = std::get_if<KeyHold>(&body)) {
        // The key-downs and the one key-up.
        return hold->count < std::numeric_limits<std::int64_t>::max() ? hold->count + 1
                                                                      : hold->count;
    }
    return 1;
}

}  // namespace skelvane::scenario
