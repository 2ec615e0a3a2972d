#pragma once

#include <cstdint>

#include "platform/quartz/Event.h"

namespace platform::quartz {

// The simulated build's event: a value with its own field storage. Only the fields named in
// EventField exist; any other field reads as 0 and ignores writes. Small enough to copy freely.
// Tests and benchmarks that hand events to a tap callback build them from this.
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

}  // namespace platform::quartz
