#pragma once

#include "common/InlineFunction.h"
#include "platform/dispatch/DispatchTime.h"

namespace platform::dispatch {

// The main dispatch queue. Blocks run on the main thread, one at a time, after the code that
// scheduled them has returned to the run loop; asynchronous blocks in the order they were
// submitted, delayed blocks in order of deadline and then of submission. Every block is submitted
// with the default quality of service and no flags: nothing else is offered.
class MainQueue {
  public:
    // A block is kept inline, so that submitting one allocates nothing: a block that captures
    // more than 64 bytes does not compile. Capture a shared pointer to larger state.
    using Block = skelvane::InlineFunction<void(), 64>;

    void async(Block&& block);
    void asyncAfter(DispatchTime deadline, Block&& block);
};

MainQueue& mainQueue();

}  // namespace platform::dispatch
