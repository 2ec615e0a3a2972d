#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "simulator/desktop/ScanCodeMap.h"
#include "simulator/scenario/Chord.h"

namespace skelvane::desktop {

// A keyboard event as the hardware reports it to the session.
struct HardwareKey {
    enum class Kind { down, up, flagsChanged };

    Kind kind = Kind::down;
    scenario::KeyCode keyCode = 0;  // down and up
    scenario::ModifierFlags flags = 0;
    bool autorepeat = false;

    bool operator==(const HardwareKey&) const = default;
};

// Turns the press and release of physical keys (X11 key codes) into the session's hardware
// events, as a Mac keyboard would send them: a modifier key changes the flags and sends a
// flags-changed event; every other key sends a key-down and a key-up carrying the flags held.
// Keys the Mac keyboard has no position for send nothing.
class KeyTranslator {
  public:
    std::vector<HardwareKey> press(std::uint32_t nativeScanCode, bool autorepeat);
    std::vector<HardwareKey> release(std::uint32_t nativeScanCode);

    // What to send when the window loses the keyboard: key-ups for the keys still down, then the
    // modifiers let go. Caps Lock stays as it is, since it is a toggle.
    std::vector<HardwareKey> releaseAll();

    scenario::ModifierFlags flags() const { return flags_; }

  private:
    scenario::ModifierFlags heldFlags() const;

    std::set<std::uint32_t> heldModifiers_;  // by scan code: left and right keys count apart
    std::set<std::uint32_t> heldKeys_;
    scenario::ModifierFlags flags_ = 0;
    bool capsLock_ = false;
};

}  // namespace skelvane::desktop
