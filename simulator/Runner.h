#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skelvane::simulator {

struct RunOptions {
    bool trace = false;
    // The bytes each session may write into its sandbox; 0 keeps the sandbox's default.
    std::uint64_t sandboxBudget = 0;
};

// Runs each file in a fresh session of its own process, prints `PASS FILE` or the failure for
// each, then `N passed, N failed`. Returns 0 when every file passed, 2 when any file could not
// be read or parsed or no session could be started for it, 1 otherwise.
int runScenarioFiles(const std::vector<std::string>& files, const RunOptions& options);

// Splits text into lines, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace skelvane::simulator
