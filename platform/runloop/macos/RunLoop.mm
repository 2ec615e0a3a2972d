#include "platform/runloop/RunLoop.h"

#import <AppKit/AppKit.h>
#import <CoreFoundation/CoreFoundation.h>

namespace platform::runloop {

namespace {

CFRunLoopSourceRef system(const RunLoopSourceRef& source) {
    return reinterpret_cast<CFRunLoopSourceRef>(source->handle());
}

CFRunLoopMode systemMode(RunLoopMode mode) {
    return mode == RunLoopMode::commonModes ? kCFRunLoopCommonModes : kCFRunLoopDefaultMode;
}

}  // namespace

RunLoopSource::~RunLoopSource() {
    CFRelease(reinterpret_cast<CFRunLoopSourceRef>(handle_));
}

RunLoop& RunLoop::current() {
    // Only the main thread runs a run loop in this process.
    return main();
}

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

// The one RunLoop object stands for the main run loop: every call is made on the main thread.
void RunLoop::addSource(const RunLoopSourceRef& source, RunLoopMode mode) {
    if (source) {
        CFRunLoopAddSource(CFRunLoopGetMain(), system(source), systemMode(mode));
    }
}

void RunLoop::removeSource(const RunLoopSourceRef& source, RunLoopMode mode) {
    if (source) {
        CFRunLoopRemoveSource(CFRunLoopGetMain(), system(source), systemMode(mode));
    }
}

void RunLoop::run() {
    // An AppKit application's main run loop is run by its application object, so that the status
    // item, menus and windows get their events; it returns only when the application ends.
    [[NSApplication sharedApplication] run];
}

}  // namespace platform::runloop
