#include "platform/quartz/EventServices.h"

#include <cstdint>
#include <map>
#include <memory>

#import <CoreFoundation/CoreFoundation.h>
#import <CoreGraphics/CoreGraphics.h>

namespace platform::quartz {

static_assert(static_cast<std::uint32_t>(EventTapLocation::hid) == kCGHIDEventTap &&
              static_cast<std::uint32_t>(EventTapLocation::session) == kCGSessionEventTap &&
              static_cast<std::uint32_t>(EventTapLocation::annotatedSession) ==
                  kCGAnnotatedSessionEventTap);
static_assert(static_cast<std::uint32_t>(EventTapPlacement::headInsert) == kCGHeadInsertEventTap &&
              static_cast<std::uint32_t>(EventTapPlacement::tailAppend) == kCGTailAppendEventTap);
static_assert(static_cast<std::uint32_t>(EventTapOptions::defaultTap) == kCGEventTapOptionDefault &&
              static_cast<std::uint32_t>(EventTapOptions::listenOnly) ==
                  kCGEventTapOptionListenOnly);
// CGEventMaskBit is one bit per event type, as eventMaskBit.
static_assert(eventMaskBit(EventType::keyDown) == (CGEventMask{1} << kCGEventKeyDown));

namespace {

CGEventRef system(Event* event) {
    return reinterpret_cast<CGEventRef>(event);
}

Event* platformEvent(CGEventRef event) {
    return reinterpret_cast<Event*>(event);
}

CFMachPortRef systemPort(const MachPortRef& port) {
    return reinterpret_cast<CFMachPortRef>(port->handle());
}

// What a tap's trampoline calls: the app's callback with its user data.
struct TapContext {
    EventTapCallBack callback;
    void* userInfo;
};

// The context of every tap whose port may still call back, by port. A port's context goes when
// the port is invalidated, after which the system calls its callback no more; a port released
// without that keeps its context, since its tap may still deliver. Main thread only.
std::map<CFMachPortRef, std::unique_ptr<TapContext>>& tapContexts() {
    static auto* const contexts = new std::map<CFMachPortRef, std::unique_ptr<TapContext>>;
    return *contexts;
}

// Runs on the main run loop, where the tap's source is. The event handed in belongs to the
// system; the one returned goes on (Apple: "CGEventTapCallBack").
CGEventRef trampoline(CGEventTapProxy proxy, CGEventType type, CGEventRef event, void* context) {
    const auto* tap = static_cast<const TapContext*>(context);
    @autoreleasepool {
        Event* result = tap->callback(reinterpret_cast<EventTapProxy>(proxy),
                                      static_cast<EventType>(static_cast<std::uint32_t>(type)),
                                      platformEvent(event), tap->userInfo);
        return system(result);
    }
}

}  // namespace

void EventRelease::operator()(Event* event) const {
    CFRelease(system(event));
}

MachPort::~MachPort() {
    CFRelease(reinterpret_cast<CFMachPortRef>(handle_));
}

EventRef createKeyboardEvent(const EventSource* source, KeyCode keyCode, bool keyDown) {
    CGEventSourceRef systemSource =
        reinterpret_cast<CGEventSourceRef>(const_cast<EventSource*>(source));
    return EventRef(platformEvent(CGEventCreateKeyboardEvent(systemSource, keyCode, keyDown)));
}

void post(EventTapLocation location, const Event* event) {
    if (event != nullptr) {
        CGEventPost(static_cast<CGEventTapLocation>(static_cast<std::uint32_t>(location)),
                    system(const_cast<Event*>(event)));
    }
}

MachPortRef tapCreate(EventTapLocation location, EventTapPlacement placement,
                      EventTapOptions options, EventMask eventsOfInterest,
                      EventTapCallBack callback, void* userInfo) {
    auto context = std::make_unique<TapContext>(TapContext{callback, userInfo});
    CFMachPortRef port =
        CGEventTapCreate(static_cast<CGEventTapLocation>(static_cast<std::uint32_t>(location)),
                         static_cast<CGEventTapPlacement>(static_cast<std::uint32_t>(placement)),
                         static_cast<CGEventTapOptions>(static_cast<std::uint32_t>(options)),
                         eventsOfInterest, &trampoline, context.get());
    if (port == nullptr) {
        return nullptr;
    }
    tapContexts()[port] = std::move(context);
    return std::make_shared<MachPort>(reinterpret_cast<MachPort::Handle*>(port));
}

void tapEnable(const MachPortRef& tap, bool enable) {
    if (tap) {
        CGEventTapEnable(systemPort(tap), enable);
    }
}

void machPortInvalidate(const MachPortRef& port) {
    if (port) {
        CFMachPortInvalidate(systemPort(port));
        tapContexts().erase(systemPort(port));
    }
}

runloop::RunLoopSourceRef machPortCreateRunLoopSource(const MachPortRef& port, int order) {
    if (!port) {
        return nullptr;
    }
    CFRunLoopSourceRef source =
        CFMachPortCreateRunLoopSource(kCFAllocatorDefault, systemPort(port), order);
    if (source == nullptr) {
        return nullptr;
    }
    return std::make_shared<runloop::RunLoopSource>(
        reinterpret_cast<runloop::RunLoopSource::Handle*>(source));
}

}  // namespace platform::quartz
