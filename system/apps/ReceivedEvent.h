#pragma once

#include <cstdint>

#include "platform/quartz/Event.h"

namespace skelvane::system {

// A key event as an application received it.
struct ReceivedEvent {
    platform::quartz::EventType type;
    platform::quartz::KeyCode keyCode;
    platform::quartz::EventFlags flags;
    std::int64_t userData;

    friend bool operator==(const ReceivedEvent&, const ReceivedEvent&) = default;
};

}  // namespace skelvane::system
