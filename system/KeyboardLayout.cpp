#include "system/KeyboardLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace skelvane::system {

namespace {

constexpr std::size_t positions = 51;

// The characters of key codes 0 to 50, one UTF-32 character each; 0 where the position types
// nothing (Return, Tab, Space and the like are left out: no shortcut here uses them).
using Table = std::array<char32_t, positions>;

// Takes the literal as an array: a view of it would end at its first '\0'.
template <std::size_t size>
constexpr Table makeTable(const char32_t (&text)[size]) {
    static_assert(size == positions + 1, "one character for each of key codes 0 to 50");
    Table table{};
    for (std::size_t code = 0; code < positions; ++code) {
        table[code] = text[code];
    }
    return table;
}

// The US table names the positions: key code 16 is Y and 17 is T, 36 Return, 48 Tab, 49 Space.
constexpr Table us = makeTable(U"asdfhgzxcv\0bqweryt123465=97-80]ou[ip\0lj'k;\\,/nm.\0\0`");
constexpr Table dvorak = makeTable(U"aoeudi;qjk\0x',.pfy123465]97[80=rg/cl\0nh-ts\\wzbmv\0\0`");
// French: A and Q, Z and W change places, M moves right of L; the digit row types its
// unshifted symbols.
constexpr Table azerty = makeTable(
    U"qsdfhgwxcv\0bazeryt&\u00e9\"'\u00a7(-\u00e7\u00e8)!\u00e0$ou^ip\0lj\u00f9km`;=n,:\0\0<");
// German: Y and Z change places; the umlauts sit right of L and P.
constexpr Table german =
    makeTable(U"asdfhgyxcv\0bqwerzt123465\u00b497\u00df80+ou\u00fcip\0lj\u00e4k\u00f6#,-nm.\0\0^");

const Table& tableOf(KeyboardLayout::Id id) {
    switch (id) {
        case KeyboardLayout::Id::us:
            return us;
        case KeyboardLayout::Id::dvorak:
        case KeyboardLayout::Id::dvorakQwertyCommand:
            return dvorak;
        case KeyboardLayout::Id::azerty:
            return azerty;
        case KeyboardLayout::Id::german:
            return german;
    }
    return us;
}

struct Named {
    std::string_view name;
    KeyboardLayout::Id id;
};
constexpr Named names[] = {
    {"us", KeyboardLayout::Id::us},
    {"dvorak", KeyboardLayout::Id::dvorak},
    {"dvorak-qwerty-command", KeyboardLayout::Id::dvorakQwertyCommand},
    {"azerty", KeyboardLayout::Id::azerty},
    {"german", KeyboardLayout::Id::german},
};

}  // namespace

const KeyboardLayout& KeyboardLayout::of(Id id) {
    static const KeyboardLayout layouts[] = {
        KeyboardLayout(Id::us), KeyboardLayout(Id::dvorak), KeyboardLayout(Id::dvorakQwertyCommand),
        KeyboardLayout(Id::azerty), KeyboardLayout(Id::german)};
    return layouts[static_cast<std::size_t>(id)];
}

std::optional<KeyboardLayout::Id> KeyboardLayout::named(std::string_view name) {
    for (const Named& entry : names) {
        if (entry.name == name) {
            return entry.id;
        }
    }
    return std::nullopt;
}

std::string_view KeyboardLayout::nameOf(Id id) {
    for (const Named& entry : names) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return "us";
}

char32_t KeyboardLayout::character(KeyCode keyCode, KeyFlags flags) const {
    const bool qwertyWithCommand =
        id_ == Id::dvorakQwertyCommand && (flags & keyflags::command) != 0;
    const Table& table = qwertyWithCommand ? us : tableOf(id_);
    return keyCode < positions ? table[keyCode] : 0;
}

}  // namespace skelvane::system
