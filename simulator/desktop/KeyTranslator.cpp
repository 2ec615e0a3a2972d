#include "simulator/desktop/KeyTranslator.h"

namespace skelvane::desktop {

scenario::ModifierFlags KeyTranslator::heldFlags() const {
    scenario::ModifierFlags flags = capsLock_ ? scenario::modifier::caps : 0;
    for (std::uint32_t scanCode : heldModifiers_) {
        flags |= flagForModifier(*physicalKeyForScanCode(scanCode)->modifier);
    }
    return flags;
}

std::vector<HardwareKey> KeyTranslator::press(std::uint32_t nativeScanCode, bool autorepeat) {
    const auto key = physicalKeyForScanCode(nativeScanCode);
    if (!key) {
        return {};
    }
    if (key->modifier) {
        if (*key->modifier == ModifierKey::capsLock) {
            if (autorepeat) {
                return {};
            }
            capsLock_ = !capsLock_;
        } else {
            heldModifiers_.insert(nativeScanCode);
        }
        const scenario::ModifierFlags before = flags_;
        flags_ = heldFlags();
        if (flags_ == before) {
            return {};
        }
        return {HardwareKey{HardwareKey::Kind::flagsChanged, 0, flags_, false}};
    }
    heldKeys_.insert(nativeScanCode);
    return {HardwareKey{HardwareKey::Kind::down, *key->keyCode, flags_, autorepeat}};
}

std::vector<HardwareKey> KeyTranslator::release(std::uint32_t nativeScanCode) {
    const auto key = physicalKeyForScanCode(nativeScanCode);
    if (!key) {
        return {};
    }
    if (key->modifier) {
        if (heldModifiers_.erase(nativeScanCode) == 0) {
            return {};
        }
        const scenario::ModifierFlags before = flags_;
        flags_ = heldFlags();
        if (flags_ == before) {
            return {};
        }
        return {HardwareKey{HardwareKey::Kind::flagsChanged, 0, flags_, false}};
    }
    // A key pressed before the window had the keyboard was never sent down: no lone key-up.
    if (heldKeys_.erase(nativeScanCode) == 0) {
        return {};
    }
    return {HardwareKey{HardwareKey::Kind::up, *key->keyCode, flags_, false}};
}

std::vector<HardwareKey> KeyTranslator::releaseAll() {
    std::vector<HardwareKey> sent;
    for (std::uint32_t scanCode : heldKeys_) {
        sent.push_back(HardwareKey{HardwareKey::Kind::up,
                                   *physicalKeyForScanCode(scanCode)->keyCode, flags_, false});
    }
    heldKeys_.clear();
    if (!heldModifiers_.empty()) {
        heldModifiers_.clear();
        const scenario::ModifierFlags before = flags_;
        flags_ = heldFlags();
        if (flags_ != before) {
            sent.push_back(HardwareKey{HardwareKey::Kind::flagsChanged, 0, flags_, false});
        }
    }
    return sent;
}

}  // namespace skelvane::desktop
