// Chords and modifier sets as a scenario writes them. A parsed chord or set of modifiers must
// read back from its canonical text, and an error must point into the text it was given.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "simulator/scenario/Chord.h"

namespace sc = skelvane::scenario;

namespace {

[[noreturn]] void broken(const char* what, std::string_view input) {
    std::fprintf(stderr, "chord reader broke a promise: %s for \"%.*s\"\n", what,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto chord = sc::parseChord(text);
    if (!chord) {
        const auto& error = chord.error();
        if (error.offset > text.size() || error.message.empty()) {
            broken("a chord error outside the text", text);
        }
    } else {
        const auto& parsed = *chord;
        if ((parsed.flags & ~sc::modifier::all) != 0 ||
            sc::keyNameForCode(parsed.keyCode).empty()) {
            broken("a chord of unknown parts", text);
        }
        auto again = sc::parseChord(sc::formatChord(parsed));
        if (!again.ok() || *again != parsed) {
            broken("a chord that does not read back", text);
        }
        if (sc::keyCodeForName(sc::keyNameForCode(parsed.keyCode)) != parsed.keyCode) {
            broken("a key name that does not read back", text);
        }
    }

    auto modifiers = sc::parseModifiers(text);
    if (!modifiers) {
        const auto& error = modifiers.error();
        if (error.offset > text.size() || error.message.empty()) {
            broken("a modifier error outside the text", text);
        }
    } else {
        const auto flags = *modifiers;
        auto again = sc::parseModifiers(sc::formatModifiers(flags));
        if (!again.ok() || *again != flags) {
            broken("modifiers that do not read back", text);
        }
    }
    return 0;
}
