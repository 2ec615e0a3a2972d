#pragma once

#include <cstdlib>
#include <string>
#include <utility>

#include <rapidcheck.h>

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

// Checks `property` for sequencesToRun(quickRuns) random cases through rapidcheck's public entry
// point, and says whether it held; rapidcheck prints its report (the classes of cases seen and,
// on failure, the smallest failing case with how to reproduce it) to standard error. The count is
// handed over as rapidcheck's documented RC_PARAMS, after whatever the caller set there (a seed,
// max_size, reproduce=...). rapidcheck reads RC_PARAMS once, at its first check in the process,
// so a process checks one such property: as each test does when CTest runs it.
template <typename Property>
bool holdsForRandomCases(const std::string& description, int quickRuns, Property&& property) {
    const char* given = std::getenv("RC_PARAMS");
    std::string params = given != nullptr ? given : "";
    params += " max_success=";
    params += std::to_string(sequencesToRun(quickRuns));
    ::setenv("RC_PARAMS", params.c_str(), 1);
    return rc::check(description, std::forward<Property>(property));
}

}  // namespace skelvane::property
