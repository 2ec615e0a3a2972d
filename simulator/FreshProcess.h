#pragma once

#include <functional>
#include <string>

#include "system/Session.h"

namespace skelvane::simulator {

// What a function run in a child process reported, or how the child ended without reporting.
struct ChildResult {
    bool reported = false;  // the child finished its body and sent its report
    int status = 0;         // the body's own status, when reported
    std::string report;
    // Why nothing was reported: the signal that killed the child, an exit before the body
    // finished (a sanitizer's, say), a failed fork, or a session that could not start.
    std::string problem;
    bool sessionRefused = false;  // no session could be started: its folders cannot be made
};

// Runs `body` in a forked child, so that whatever process-wide state it makes (Skelvane's shared
// instances among it) dies with the child. `body` returns a status from 0 to 255 and fills
// `report`. The parent must be single-threaded when it calls this.
ChildResult runInFreshProcess(const std::function<int(std::string& report)>& body);

// The same with a session of its own in the child. Its folders are made here before the child
// starts, and removed here after it has ended, however it ended; when they cannot be made, no
// child starts and the result says why.
ChildResult runInFreshSession(
    const std::function<int(system::Session& session, std::string& report)>& body);

}  // namespace skelvane::simulator
