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

// An input event: a type, 64-bit flags and the integer fields of a keyboard event. Only the
// fields named in EventField exist; any other field reads as 0 and ignores writes. Small enough to
// copy freely.
class Event {
  public:
    Event() = default;
    explicit Event(EventType type) : type_(type) {}

    EventType type() const { return type_; }
    EventFlags flags() const { return flags_; }
    void setFlags(EventFlags flags) { flags_ = flags; }

    std::int64_t integerField(EventField field) const {
        switch (field) {
            case EventField::keyboardEventAutorepeat:
                return autorepeat_;
            case EventField::keyboardEventKeycode:
                return keyCode_;
            case EventField::eventSourceUserData:
                return userData_;
        }
        return 0;
    }
    void setIntegerField(EventField field, std::int64_t value) {
        switch (field) {
            case EventField::keyboardEventAutorepeat:
                autorepeat_ = value;
                return;
            case EventField::keyboardEventKeycode:
                keyCode_ = value;
                return;
            case EventField::eventSourceUserData:
                userData_ = value;
                return;
        }
    }

    friend bool operator==(const Event&, const Event&) = default;

  private:
    EventType type_ = EventType::null;
    EventFlags flags_ = 0;
    std::int64_t userData_ = 0;
    std::int64_t keyCode_ = 0;
    std::int64_t autorepeat_ = 0;
};

// The flat accessors under the names the event services give them.
inline EventType getType(const Event* event) {
    return event->type();
}
inline EventFlags getFlags(const Event* event) {
    return event->flags();
}
inline void setFlags(Event* event, EventFlags flags) {
    event->setFlags(flags);
}
inline std::int64_t getIntegerValueField(const Event* event, EventField field) {
    return event->integerField(field);
}
inline void setIntegerValueField(Event* event, EventField field, std::int64_t value) {
    event->setIntegerField(field, value);
}

}  // namespace platform::quartz
