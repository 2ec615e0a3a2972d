#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Result.h"
#include "platform/quartz/Event.h"

namespace skelvane::scenario {

// A virtual key code of the ANSI keyboard, as macOS numbers its key positions.
using KeyCode = platform::quartz::KeyCode;

// Event flags as a 64-bit mask; the modifier bits are the event flag masks, by their scenario
// names.
using ModifierFlags = platform::quartz::EventFlags;

namespace modifier {
inline constexpr ModifierFlags caps = platform::quartz::flagMaskAlphaShift;
inline constexpr ModifierFlags shift = platform::quartz::flagMaskShift;
inline constexpr ModifierFlags ctrl = platform::quartz::flagMaskControl;
inline constexpr ModifierFlags opt = platform::quartz::flagMaskAlternate;
inline constexpr ModifierFlags cmd = platform::quartz::flagMaskCommand;
inline constexpr ModifierFlags fn = platform::quartz::flagMaskSecondaryFn;
inline constexpr ModifierFlags all = caps | shift | ctrl | opt | cmd | fn;
}  // namespace modifier

// A key with the event flags it is pressed with.
struct Chord {
    KeyCode keyCode = 0;
    ModifierFlags flags = 0;

    bool operator==(const Chord&) const = default;
};

// Why a chord or a set of modifiers was rejected; `offset` is the byte offset, within the text
// that was parsed, of the part at fault.
struct ChordError {
    std::size_t offset = 0;
    std::string message;

    bool operator==(const ChordError&) const = default;
};

// The key code for a key name (`a`, `7`, `return`, `f12`, `left`, ...); names are lower case.
// Allocation-free.
std::optional<KeyCode> keyCodeForName(std::string_view name);

// The name of a key code, or an empty view for a code that names no key. Allocation-free.
std::string_view keyNameForCode(KeyCode keyCode);

// The flag of a modifier name (`cmd`, `shift`, `opt`, `ctrl`, `fn`, `caps`). Allocation-free.
std::optional<ModifierFlags> modifierForName(std::string_view name);

// Parses `MOD+...+KEY` or a bare `KEY`; modifiers come in any order, each at most once.
Result<Chord, ChordError> parseChord(std::string_view text);

// Parses modifiers alone: `cmd+shift`, in any order, each at most once, or `none` for no flags.
Result<ModifierFlags, ChordError> parseModifiers(std::string_view text);

// Canonical text of `flags`: the modifiers in the order cmd, shift, opt, ctrl, fn, caps joined
// by "+", then any other bits as one hexadecimal part (`cmd+0x100`); `none` when `flags` is 0.
std::string formatModifiers(ModifierFlags flags);

// Canonical text of `chord`: its modifiers as formatModifiers writes them (without `none`), then
// the key name, or `keycode(N)` for a code that names no key. A chord made of known modifiers and
// a named key parses back to itself.
std::string formatChord(const Chord& chord);

}  // namespace skelvane::scenario
