#include "platform/runloop/RunLoop.h"

#include "system/Session.h"

namespace platform::runloop {

using skelvane::system::Session;

RunLoop& RunLoop::current() {
    // Only the main thread runs a run loop in this process.
    return main();
}

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

void RunLoop::addSource(const RunLoopSourceRef& source, RunLoopMode) {
    if (source) {
        Session::current().events.attachToRunLoop(source->portId());
    }
}

void RunLoop::run() {
    Session::current().skelvane.waitInRunLoop();
}

}  // namespace platform::runloop
