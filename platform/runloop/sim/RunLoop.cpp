#include "platform/runloop/RunLoop.h"

#include "platform/runloop/sim/RunLoopSourceHandle.h"
#include "system/EventSystem.h"
#include "system/Services.h"
#include "system/SkelvaneProcess.h"

namespace platform::runloop {

namespace services = skelvane::system::services;

RunLoopSource::~RunLoopSource() {
    delete handle_;
}

RunLoop& RunLoop::current() {
    // Only the main thread runs a run loop in this process.
    return main();
}

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

void RunLoop::addSource(const RunLoopSourceRef& source, RunLoopMode mode) {
    if (source) {
        services::events().attachToRunLoop(source->handle()->portId,
                                           mode == RunLoopMode::commonModes
                                               ? skelvane::system::SourceMode::commonModes
                                               : skelvane::system::SourceMode::defaultMode);
    }
}

void RunLoop::removeSource(const RunLoopSourceRef& source, RunLoopMode) {
    if (source) {
        services::events().detachFromRunLoop(source->handle()->portId);
    }
}

void RunLoop::run() {
    services::process().waitInRunLoop();
}

}  // namespace platform::runloop
