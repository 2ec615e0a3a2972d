#pragma once

#include <cstdint>

namespace platform::quartz {

enum class EventType : std::uint32_t {
    null = 0,
    keyDown = 10,
    keyUp = 11,
    flagsChanged = 12,
    tapDisabledByTimeout = 0xFFFFFFFE,
    tapDisabledByUserInput = 0xFFFFFFFF,
};

using EventFlags = std::uint64_t;
inline constexpr EventFlags flagMaskAlphaShift = 0x10000;
inline constexpr EventFlags flagMaskShift = 0x20000;
inline constexpr EventFlags flagMaskControl = 0x40000;
inline constexpr EventFlags flagMaskAlternate = 0x80000;
inline constexpr EventFlags flagMaskCommand = 0x100000;
inline constexpr EventFlags flagMaskSecondaryFn = 0x800000;

enum class EventField : std::uint32_t {
    keyboardEventAutorepeat = 8,
    keyboardEventKeycode = 9,
    eventSourceUserData = 42,
};

using KeyCode = std::uint16_t;

// An input event: a type, 64-bit flags and the integer fields of a keyboard event. Opaque: only
// the functions below read or change one, and only through a pointer the event services handed
// out. On a Mac an Event* is the system's own event reference, so no event is ever copied to
// cross into the app. Of the fields, those named in EventField are the ones the app uses.
class Event;

EventType getType(const Event* event);
EventFlags getFlags(const Event* event);
void setFlags(Event* event, EventFlags flags);
std::int64_t getIntegerValueField(const Event* event, EventField field);
void setIntegerValueField(Event* event, EventField field, std::int64_t value);

}  // namespace platform::quartz
