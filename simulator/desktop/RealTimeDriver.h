#pragma once

#include <optional>

#include "system/Clock.h"
#include "system/MainThread.h"

namespace skelvane::desktop {

// Runs the session's main thread in real time: the virtual clock follows the time elapsed since
// the session started, and each timer runs at its own due time, in order, even when the host
// comes late and several fell due at once.
class RealTimeDriver {
  public:
    struct Step {
        bool settled = true;  // false: main-thread work ran away and was left queued
        // How long after `realNow` the next timer falls due; nothing when none is scheduled.
        std::optional<system::Nanoseconds> nextIn;
    };

    RealTimeDriver(system::MainThread& mainThread, system::VirtualClock& clock)
        : mainThread_(mainThread), clock_(clock) {}

    // Brings the session up to `realNow` (nanoseconds since it started) and runs what is due.
    Step catchUp(system::Nanoseconds realNow);

  private:
    system::MainThread& mainThread_;
    system::VirtualClock& clock_;
};

}  // namespace skelvane::desktop
