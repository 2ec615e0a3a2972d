#include "platform/quartz/EventServices.h"

#include "system/Session.h"

namespace platform::quartz {

using skelvane::system::Session;

EventRef createKeyboardEvent(const EventSource*, KeyCode keyCode, bool keyDown) {
    auto& session = Session::current();
    if (session.faults.eventCreateFails) {
        session.note("events", "refused to create a keyboard event (injected fault)");
        return nullptr;
    }
    auto event = std::make_unique<Event>(keyDown ? EventType::keyDown : EventType::keyUp);
    event->setIntegerField(EventField::keyboardEventKeycode, keyCode);
    return event;
}

void post(EventTapLocation location, const Event* event) {
    if (event == nullptr) {
        return;
    }
    // The session has one stream, and its only taps sit at its entry: an event posted at any
    // location passes them, in turn behind what is queued.
    Session::current().events.postAtHardwareLevel(
        *event, location == EventTapLocation::hid ? "posted by Skelvane:"
                                                  : "posted by Skelvane at the session level:");
}

MachPortRef tapCreate(EventTapLocation location, EventTapPlacement placement,
                      EventTapOptions options, EventMask eventsOfInterest,
                      EventTapCallBack callback, void* userInfo) {
    auto id = Session::current().events.createTap(skelvane::system::TapRecord{
        0, location, placement, options, eventsOfInterest, callback, userInfo});
    if (!id) {
        return nullptr;
    }
    return std::make_shared<MachPort>(*id);
}

void tapEnable(const MachPortRef& tap, bool enable) {
    if (tap) {
        Session::current().events.enableTap(tap->id(), enable);
    }
}

runloop::RunLoopSourceRef machPortCreateRunLoopSource(const MachPortRef& port, int) {
    if (!port) {
        return nullptr;
    }
    return std::make_shared<runloop::RunLoopSource>(port->id());
}

}  // namespace platform::quartz
