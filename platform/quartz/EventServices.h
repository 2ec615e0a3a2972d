#pragma once

#include <cstdint>
#include <memory>

#include "platform/quartz/Event.h"
#include "platform/runloop/RunLoop.h"

namespace platform::quartz {

// Releases an event this process created, through the platform: on a Mac, CFRelease.
struct EventRelease {
    void operator()(Event* event) const;
};

// An owned event, released when it goes out of scope.
using EventRef = std::unique_ptr<Event, EventRelease>;

// The source an event is created from; events made by this process carry none.
struct EventSource;

// Creates a keyboard event for `keyCode`, or returns null when the system cannot create one.
// With no source the event starts with the modifier flags held at this moment: a caller that
// wants exact flags sets them rather than OR-ing into these.
EventRef createKeyboardEvent(const EventSource* source, KeyCode keyCode, bool keyDown);

enum class EventTapLocation : std::uint32_t {
    hid = 0,      // the hardware level: the event passes every tap again
    session = 1,  // the login session
    annotatedSession = 2,
};

// Posts a copy of `event` at `location`; the event joins the system's stream behind what is
// already queued there. The caller keeps ownership of `event`.
void post(EventTapLocation location, const Event* event);

enum class EventTapPlacement : std::uint32_t { headInsert = 0, tailAppend = 1 };
enum class EventTapOptions : std::uint32_t { defaultTap = 0, listenOnly = 1 };

using EventMask = std::uint64_t;
constexpr EventMask eventMaskBit(EventType type) {
    return EventMask{1} << static_cast<std::uint32_t>(type);
}

struct EventTapProxyRecord;
using EventTapProxy = EventTapProxyRecord*;

// Called on the run loop the tap's source was added to. Returns the event to pass on (the one it
// was given, changed or not, or another), or null to swallow it. For the disable notices the
// system hands the callback an event of that type, and ignores what the callback returns.
using EventTapCallBack = Event* (*)(EventTapProxy proxy, EventType type, Event* event,
                                    void* userInfo);

// The port of an event tap. It owns the system's handle of the port (on a Mac a CFMachPortRef,
// which it releases when it goes) and is only ever made by tapCreate.
class MachPort {
  public:
    struct Handle;

    explicit MachPort(Handle* handle) : handle_(handle) {}
    MachPort(const MachPort&) = delete;
    MachPort& operator=(const MachPort&) = delete;
    ~MachPort();

    Handle* handle() const { return handle_; }

  private:
    Handle* handle_;
};
using MachPortRef = std::shared_ptr<MachPort>;

// Creates an event tap, enabled from the start, or returns null when the system refuses one (a
// tap at the hardware location needs root). Events reach `callback` only once the tap's source
// is on a run loop that runs; a listen-only tap's returned event is ignored.
MachPortRef tapCreate(EventTapLocation location, EventTapPlacement placement,
                      EventTapOptions options, EventMask eventsOfInterest,
                      EventTapCallBack callback, void* userInfo);

void tapEnable(const MachPortRef& tap, bool enable);

// Invalidates a tap's port: the tap is gone from the system for good and its callback is called no
// more. A tap that is wanted again is created anew.
void machPortInvalidate(const MachPortRef& port);

// A run-loop source that delivers the port's events to its callback.
runloop::RunLoopSourceRef machPortCreateRunLoopSource(const MachPortRef& port, int order);

}  // namespace platform::quartz
