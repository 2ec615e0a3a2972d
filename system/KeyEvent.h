#pragma once

#include <cstdint>

namespace skelvane::system {

// What travels through the session's event stream. The two disable notices never travel: the
// system hands them to a tap's callback when it turns the tap off.
enum class KeyEventType : std::uint8_t {
    null,
    keyDown,
    keyUp,
    flagsChanged,
    tapDisabledByTimeout,
    tapDisabledByUserInput,
};

// Modifier flags, bit for bit as the keyboard hardware reports them, so a value passes the seam
// unchanged. Bits the session has no name for are carried along untouched.
using KeyFlags = std::uint64_t;
namespace keyflags {
inline constexpr KeyFlags capsLock = 0x10000;
inline constexpr KeyFlags shift = 0x20000;
inline constexpr KeyFlags control = 0x40000;
inline constexpr KeyFlags option = 0x80000;
inline constexpr KeyFlags command = 0x100000;
inline constexpr KeyFlags function = 0x800000;
}  // namespace keyflags

using KeyCode = std::uint16_t;

// A key event as the session carries it: a small value, copied freely on the hot path.
// `userData` is whatever the posting process put there; the session never reads it.
struct KeyEvent {
    KeyEventType type = KeyEventType::null;
    bool autorepeat = false;
    KeyCode keyCode = 0;
    KeyFlags flags = 0;
    std::int64_t userData = 0;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// The event types a tap asked for, one bit per type.
class KeyEventMask {
  public:
    constexpr KeyEventMask() = default;

    constexpr KeyEventMask& add(KeyEventType type) {
        bits_ |= bit(type);
        return *this;
    }
    constexpr bool contains(KeyEventType type) const { return (bits_ & bit(type)) != 0; }

    friend constexpr bool operator==(KeyEventMask, KeyEventMask) = default;

  private:
    static constexpr std::uint32_t bit(KeyEventType type) {
        return std::uint32_t{1} << static_cast<unsigned>(type);
    }
    std::uint32_t bits_ = 0;
};

}  // namespace skelvane::system
