// Compiled message catalogs from any bytes, and lookups in them. The header entry (the empty
// msgid) is never a translation.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/foundation/Catalog.h"

namespace pf = platform::foundation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto catalog = pf::Catalog::parse(bytes);
    if (!catalog) {
        if (catalog.error().empty()) {
            std::fprintf(stderr, "a refusal without a reason\n");
            std::abort();
        }
        return 0;
    }
    if (catalog->lookup("") != nullptr) {
        std::fprintf(stderr, "the header entry reads as a translation\n");
        std::abort();
    }
    // Lookups of pieces of the input reach whatever strings the tables point at.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start < text.size(); start += 7) {
        const std::string_view piece = text.substr(start, 12);
        if (const std::string* found = catalog->lookup(piece)) {
            if (found->empty()) {
                std::fprintf(stderr, "an empty translation\n");
                std::abort();
            }
        }
    }
    for (const char* known : {"Quit", "About Skelvane", "Permissions Missing", "Ready to Cut"}) {
        (void)catalog->lookup(known);
    }
    return 0;
}
