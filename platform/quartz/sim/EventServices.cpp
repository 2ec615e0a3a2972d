#include "platform/quartz/EventServices.h"

#include "platform/quartz/sim/Event.h"
#include "platform/runloop/sim/RunLoopSourceHandle.h"
#include "system/EventSystem.h"
#include "system/Services.h"

namespace platform::quartz {

namespace sys = skelvane::system;
namespace services = sys::services;

// The simulated build's port handle: the session's id of the tap.
struct MachPort::Handle {
    int tapId;
};

namespace {

// Flags cross the seam bit for bit.
static_assert(sys::keyflags::capsLock == flagMaskAlphaShift &&
              sys::keyflags::shift == flagMaskShift && sys::keyflags::control == flagMaskControl &&
              sys::keyflags::option == flagMaskAlternate &&
              sys::keyflags::command == flagMaskCommand &&
              sys::keyflags::function == flagMaskSecondaryFn);

sys::KeyEventType toSystem(EventType type) {
    switch (type) {
        case EventType::null:
            return sys::KeyEventType::null;
        case EventType::keyDown:
            return sys::KeyEventType::keyDown;
        case EventType::keyUp:
            return sys::KeyEventType::keyUp;
        case EventType::flagsChanged:
            return sys::KeyEventType::flagsChanged;
        case EventType::tapDisabledByTimeout:
            return sys::KeyEventType::tapDisabledByTimeout;
        case EventType::tapDisabledByUserInput:
            return sys::KeyEventType::tapDisabledByUserInput;
    }
    return sys::KeyEventType::null;
}

EventType toPlatform(sys::KeyEventType type) {
    switch (type) {
        case sys::KeyEventType::null:
            return EventType::null;
        case sys::KeyEventType::keyDown:
            return EventType::keyDown;
        case sys::KeyEventType::keyUp:
            return EventType::keyUp;
        case sys::KeyEventType::flagsChanged:
            return EventType::flagsChanged;
        case sys::KeyEventType::tapDisabledByTimeout:
            return EventType::tapDisabledByTimeout;
        case sys::KeyEventType::tapDisabledByUserInput:
            return EventType::tapDisabledByUserInput;
    }
    return EventType::null;
}

// Only the fields the session carries survive the crossing.
sys::KeyEvent toSystem(const Event& event) {
    return sys::KeyEvent{
        toSystem(event.type()), event.integerField(EventField::keyboardEventAutorepeat) != 0,
        static_cast<sys::KeyCode>(event.integerField(EventField::keyboardEventKeycode)),
        event.flags(), event.integerField(EventField::eventSourceUserData)};
}

Event toPlatform(const sys::KeyEvent& key) {
    Event event(toPlatform(key.type));
    event.setFlags(key.flags);
    event.setIntegerField(EventField::keyboardEventKeycode, key.keyCode);
    event.setIntegerField(EventField::eventSourceUserData, key.userData);
    event.setIntegerField(EventField::keyboardEventAutorepeat, key.autorepeat ? 1 : 0);
    return event;
}

sys::TapLocation toSystem(EventTapLocation location) {
    return location == EventTapLocation::hid       ? sys::TapLocation::hardware
           : location == EventTapLocation::session ? sys::TapLocation::session
                                                   : sys::TapLocation::annotatedSession;
}

sys::KeyEventMask toSystem(EventMask mask) {
    // The disable notices reach a tap whatever it asked for, and have no bit of their own.
    sys::KeyEventMask result;
    for (EventType type :
         {EventType::null, EventType::keyDown, EventType::keyUp, EventType::flagsChanged}) {
        if ((mask & eventMaskBit(type)) != 0) {
            result.add(toSystem(type));
        }
    }
    return result;
}

}  // namespace

void EventRelease::operator()(Event* event) const {
    delete event;
}

MachPort::~MachPort() {
    delete handle_;
}

EventRef createKeyboardEvent(const EventSource*, KeyCode keyCode, bool keyDown) {
    const auto created = services::events().createKeyEvent(keyCode, keyDown);
    return created ? EventRef(new Event(toPlatform(*created))) : nullptr;
}

void post(EventTapLocation location, const Event* event) {
    if (event != nullptr) {
        services::events().postFromSkelvane(toSystem(*event), toSystem(location));
    }
}

MachPortRef tapCreate(EventTapLocation location, EventTapPlacement placement,
                      EventTapOptions options, EventMask eventsOfInterest,
                      EventTapCallBack callback, void* userInfo) {
    sys::TapRecord request;
    request.location = toSystem(location);
    request.placement = placement == EventTapPlacement::headInsert ? sys::TapPlacement::head
                                                                   : sys::TapPlacement::tail;
    request.options = options == EventTapOptions::listenOnly ? sys::TapOptions::listenOnly
                                                             : sys::TapOptions::filter;
    request.mask = toSystem(eventsOfInterest);
    request.callback = [callback,
                        userInfo](const sys::KeyEvent& key) -> std::optional<sys::KeyEvent> {
        Event event = toPlatform(key);
        const Event* result = callback(nullptr, event.type(), &event, userInfo);
        return result == nullptr ? std::nullopt : std::optional(toSystem(*result));
    };
    const auto id = services::events().createTap(request);
    return id ? std::make_shared<MachPort>(new MachPort::Handle{*id}) : nullptr;
}

void tapEnable(const MachPortRef& tap, bool enable) {
    if (tap) {
        services::events().enableTap(tap->handle()->tapId, enable);
    }
}

void machPortInvalidate(const MachPortRef& port) {
    if (port) {
        services::events().removeTap(port->handle()->tapId);
    }
}

runloop::RunLoopSourceRef machPortCreateRunLoopSource(const MachPortRef& port, int) {
    return port ? std::make_shared<runloop::RunLoopSource>(
                      new runloop::RunLoopSource::Handle{port->handle()->tapId})
                : nullptr;
}

}  // namespace platform::quartz
