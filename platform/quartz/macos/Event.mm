#include "platform/quartz/Event.h"

#include <cstdint>

#import <CoreGraphics/CoreGraphics.h>

namespace platform::quartz {

// The raw values the header defines are the system's own, so they cross as they are.
static_assert(static_cast<std::uint32_t>(EventType::null) == kCGEventNull);
static_assert(static_cast<std::uint32_t>(EventType::keyDown) == kCGEventKeyDown);
static_assert(static_cast<std::uint32_t>(EventType::keyUp) == kCGEventKeyUp);
static_assert(static_cast<std::uint32_t>(EventType::flagsChanged) == kCGEventFlagsChanged);
static_assert(static_cast<std::uint32_t>(EventType::tapDisabledByTimeout) ==
              kCGEventTapDisabledByTimeout);
static_assert(static_cast<std::uint32_t>(EventType::tapDisabledByUserInput) ==
              kCGEventTapDisabledByUserInput);
static_assert(flagMaskAlphaShift == kCGEventFlagMaskAlphaShift &&
              flagMaskShift == kCGEventFlagMaskShift &&
              flagMaskControl == kCGEventFlagMaskControl &&
              flagMaskAlternate == kCGEventFlagMaskAlternate &&
              flagMaskCommand == kCGEventFlagMaskCommand &&
              flagMaskSecondaryFn == kCGEventFlagMaskSecondaryFn);
static_assert(static_cast<std::uint32_t>(EventField::keyboardEventAutorepeat) ==
              kCGKeyboardEventAutorepeat);
static_assert(static_cast<std::uint32_t>(EventField::keyboardEventKeycode) ==
              kCGKeyboardEventKeycode);
static_assert(static_cast<std::uint32_t>(EventField::eventSourceUserData) ==
              kCGEventSourceUserData);

namespace {

// An Event* is the system's event reference itself; nothing is copied. Reading an event through
// a const pointer does not change it, which the system's functions do not say in their types.
CGEventRef system(const Event* event) {
    return reinterpret_cast<CGEventRef>(const_cast<Event*>(event));
}

CGEventField systemField(EventField field) {
    return static_cast<CGEventField>(static_cast<std::uint32_t>(field));
}

}  // namespace

EventType getType(const Event* event) {
    return static_cast<EventType>(static_cast<std::uint32_t>(CGEventGetType(system(event))));
}

EventFlags getFlags(const Event* event) {
    return CGEventGetFlags(system(event));
}

void setFlags(Event* event, EventFlags flags) {
    CGEventSetFlags(system(event), flags);
}

std::int64_t getIntegerValueField(const Event* event, EventField field) {
    return CGEventGetIntegerValueField(system(event), systemField(field));
}

void setIntegerValueField(Event* event, EventField field, std::int64_t value) {
    CGEventSetIntegerValueField(system(event), systemField(field), value);
}

}  // namespace platform::quartz
