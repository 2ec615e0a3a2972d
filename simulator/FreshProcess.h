#pragma once

#include <functional>
#include <string>

namespace skelvane::simulator {

// What a function run in a child process reported, or how the child ended without reporting.
struct ChildResult {
    bool reported = false;  // the child wrote a report and exited normally
    int status = 0;         // the child's own status, when reported
    std::string report;
    std::string problem;  // why nothing was reported: a signal, a failed fork
};

// Runs `body` in a forked child, so that whatever process-wide state it makes (Skelvane's shared
// instances among it) dies with the child. `body` returns a status and fills `report`. The
// parent must be single-threaded when it calls this.
ChildResult runInFreshProcess(const std::function<int(std::string& report)>& body);

}  // namespace skelvane::simulator
