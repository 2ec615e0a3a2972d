// The catalog reader's byte bound: catalogs whose descriptors the input chooses freely over one
// area of strings, so that they overlap, repeat and nest as often as the fuzzer likes. Whatever
// the reader accepts, the bytes it holds stay within a small multiple of the catalog's size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include <sanitizer/allocator_interface.h>

#include "platform/foundation/Catalog.h"

namespace pf = platform::foundation;

namespace {

void put32(std::vector<std::byte>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::byte>((value >> shift) & 0xff));
    }
}

}  // namespace

// The input: a count of entries (first byte), then for each entry four 16-bit numbers, the
// original's and the translation's offset and length within the string area, which is the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t count = data[0];
    const std::size_t described = std::min(count * 8, size - 1);
    const std::span<const std::uint8_t> numbers(data + 1, described);
    const std::span<const std::uint8_t> area(data + 1 + described, size - 1 - described);
    auto number = [&numbers](std::size_t index) -> std::uint32_t {
        const std::size_t at = index * 2;
        return at + 1 < numbers.size() ? static_cast<std::uint32_t>(numbers[at]) |
                                             (static_cast<std::uint32_t>(numbers[at + 1]) << 8)
                                       : 0u;
    };

    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * static_cast<std::uint32_t>(count);
    const std::uint32_t strings = translations + 8 * static_cast<std::uint32_t>(count);
    std::vector<std::byte> catalog;
    put32(catalog, 0x950412de);
    put32(catalog, 0);
    put32(catalog, static_cast<std::uint32_t>(count));
    put32(catalog, originals);
    put32(catalog, translations);
    put32(catalog, 0);
    put32(catalog, strings);
    for (const std::size_t which : {std::size_t{0}, std::size_t{1}}) {
        for (std::size_t entry = 0; entry < count; ++entry) {
            const std::uint32_t offset = number(entry * 4 + which * 2);
            const std::uint32_t length = number(entry * 4 + which * 2 + 1);
            const auto areaSize = static_cast<std::uint32_t>(area.size());
            const std::uint32_t start = areaSize == 0 ? 0 : offset % (areaSize + 1);
            put32(catalog, std::min(length, areaSize - start));
            put32(catalog, strings + start);
        }
    }
    for (const std::uint8_t byte : area) {
        catalog.push_back(static_cast<std::byte>(byte));
    }

    // What the catalog holds once read, as the sanitizer's allocator counts it.
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    const auto parsed = pf::Catalog::parse(catalog);
    const std::size_t after = __sanitizer_get_current_allocated_bytes();
    const std::size_t allocated = after > before ? after - before : 0;
    // The entries themselves, and every string copied at most once over.
    const std::size_t budget = 4 * catalog.size() + 64 * count + 4096;
    if (allocated > budget) {
        std::fprintf(stderr, "a catalog of %zu bytes made the reader allocate %zu bytes\n",
                     catalog.size(), allocated);
        std::abort();
    }
    if (!parsed && parsed.error().empty()) {
        std::fprintf(stderr, "a refusal without a reason\n");
        std::abort();
    }
    return 0;
}
