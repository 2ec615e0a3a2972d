#pragma once

#include "platform/runloop/RunLoop.h"

namespace platform::runloop {

// The simulated build's source handle: the session's id of the tap whose port made it.
struct RunLoopSource::Handle {
    int portId;
};

}  // namespace platform::runloop
