#pragma once

#include <cstdint>

#include "platform/quartz/Event.h"

namespace skelvane {

// The key codes that type X, C and V with Command in the selected keyboard layout: the keys the
// cut rules look for, and the key a synthetic copy presses. A key code names a position, so on
// Dvorak Command+X is the key in QWERTY's B position. Found once per layout, never per key event.
struct ShortcutKeys {
    // No key code at all: the layout has no key for that character. Held as the event field's
    // type, so that it compares with a key code read from an event without a conversion.
    static constexpr std::int64_t none = -1;

    std::int64_t cut = none;
    std::int64_t copy = none;
    std::int64_t paste = none;

    static ShortcutKeys ofSelectedLayout();

    friend bool operator==(const ShortcutKeys&, const ShortcutKeys&) = default;
};

}  // namespace skelvane
