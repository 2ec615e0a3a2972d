#pragma once

#include <cstdlib>

namespace skelvane::property {

// How many random sequences a property test runs: SKELVANE_PROPERTY_RUNS when it holds a positive
// count (tools/property.sh sets it), `otherwise` for the quick run in CI.
inline int sequencesToRun(int otherwise) {
    if (const char* text = std::getenv("SKELVANE_PROPERTY_RUNS")) {
        const int runs = std::atoi(text);
        if (runs > 0) {
            return runs;
        }
    }
    return otherwise;
}

}  // namespace skelvane::property
