#pragma once

#include "system/Applications.h"
#include "system/ChangeFeed.h"
#include "system/Clock.h"
#include "system/EventSystem.h"
#include "system/Faults.h"
#include "system/Journal.h"
#include "system/MainThread.h"
#include "system/Trace.h"
#include "system/TrustService.h"

namespace skelvane::system {

// What the key-event stream stands on, wired once in the order each needs the one before: the
// clock and trace, the change feed, the main thread, trust, faults, the running applications and
// the stream itself. A session is built on it; a test of the stream builds it alone.
struct SessionCore {
    SessionCore() = default;
    SessionCore(const SessionCore&) = delete;
    SessionCore& operator=(const SessionCore&) = delete;

    VirtualClock clock;
    Trace trace;
    Journal journal{trace, clock};
    // What changed, for a live view of the session.
    ChangeFeed changes;
    MainThread mainThread{clock, trace};
    TrustService trust{journal, &changes};
    Faults faults;
    Applications applications{mainThread, &changes};
    EventSystem events{mainThread, applications, faults, trust, journal};
};

}  // namespace skelvane::system
