#include "platform/quartz/sim/Event.h"

namespace platform::quartz {

EventType getType(const Event* event) {
    return event->type();
}

EventFlags getFlags(const Event* event) {
    return event->flags();
}

void setFlags(Event* event, EventFlags flags) {
    event->setFlags(flags);
}

std::int64_t getIntegerValueField(const Event* event, EventField field) {
    return event->integerField(field);
}

void setIntegerValueField(Event* event, EventField field, std::int64_t value) {
    event->setIntegerField(field, value);
}

}  // namespace platform::quartz
