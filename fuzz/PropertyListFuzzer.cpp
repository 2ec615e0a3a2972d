// A bundle's information dictionary from any bytes, XML or binary. A dictionary that is read
// must keep its keys unique and in byte order, since lookups rely on it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/foundation/PropertyList.h"

namespace pf = platform::foundation;

namespace {

void checkOrdered(const pf::PropertyListDictionary& dictionary, int depth) {
    const auto& entries = dictionary.entries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (!(entries[i - 1].key < entries[i].key)) {
            std::fprintf(stderr, "dictionary keys out of order or repeated at depth %d\n", depth);
            std::abort();
        }
    }
    for (const auto& entry : entries) {
        if (dictionary.find(entry.key) != &entry.value) {
            std::fprintf(stderr, "a key that lookup does not find at depth %d\n", depth);
            std::abort();
        }
        if (const auto* inner = entry.value.get<pf::PropertyListDictionary>()) {
            checkOrdered(*inner, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto info = pf::InfoDictionary::parse(bytes);
    if (!info) {
        if (info.error().empty()) {
            std::fprintf(stderr, "a refusal without a reason\n");
            std::abort();
        }
        return 0;
    }
    checkOrdered(info->root(), 0);
    (void)info->string("CFBundleShortVersionString");
    (void)info->string("CFBundleVersion");
    return 0;
}
