// The binary property-list bound on the bytes a list expands to: lists whose arrays refer, as the
// input chooses, to strings and data of lengths it chooses and to one another, so that shared
// objects are copied out many times over. What the bound passes, libplist must build within it;
// what it refuses as too large must, read with four times the room, expand past it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <plist/plist.h>

#include "propertylist/Bounds.h"

namespace pl = skelvane::propertylist;

namespace {

constexpr std::uint64_t bound = 64 * 1024;

void putBig(std::string& out, std::uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// A marker with its count: in the low nibble, or as a following 2-byte integer object.
void putMarker(std::string& out, unsigned kind, std::size_t count) {
    if (count < 15) {
        out.push_back(static_cast<char>((kind << 4) | count));
    } else {
        out.push_back(static_cast<char>((kind << 4) | 0x0F));
        out.push_back('\x11');
        putBig(out, count, 2);
    }
}

struct Built {
    std::string bytes;
    bool utf16 = false;  // whose bound counts more than libplist makes of it
};

// Object i < leaves is a string or data of a length the input gives; each later one an array of
// references to objects before it; the last is the top.
Built build(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    auto next = [&]() -> unsigned { return at < size ? data[at++] : 0; };
    Built built;
    std::string objects = "bplist00";
    std::vector<std::uint64_t> offsets;
    const unsigned leaves = 1 + next() % 4;
    for (unsigned leaf = 0; leaf < leaves; ++leaf) {
        const unsigned kind = next() % 3;
        const std::size_t length = (next() << 4) | (next() % 16);  // up to 4095
        offsets.push_back(objects.size());
        if (kind == 2) {
            built.utf16 = true;
            putMarker(objects, 0x6, length);
            for (std::size_t unit = 0; unit < length; ++unit) {
                objects.push_back('\0');
                objects.push_back('a');
            }
        } else {
            putMarker(objects, kind == 0 ? 0x5 : 0x4, length);
            objects.append(length, 'a');
        }
    }
    const unsigned arrays = 1 + next() % 6;
    for (unsigned array = 0; array < arrays; ++array) {
        const std::size_t count = next() % 64;
        const std::size_t before = offsets.size();
        offsets.push_back(objects.size());
        putMarker(objects, 0xA, count);
        for (std::size_t ref = 0; ref < count; ++ref) {
            putBig(objects, next() % before, 2);
        }
    }
    const std::uint64_t table = objects.size();
    for (const std::uint64_t offset : offsets) {
        putBig(objects, offset, 4);
    }
    objects.append(6, '\0');
    objects.push_back('\x04');  // offset size
    objects.push_back('\x02');  // reference size
    putBig(objects, offsets.size(), 8);
    putBig(objects, offsets.size() - 1, 8);
    putBig(objects, table, 8);
    built.bytes = std::move(objects);
    return built;
}

// The bytes of strings and data in what libplist builds from `bytes`; nothing when it builds
// nothing.
std::optional<std::uint64_t> expandedBytes(const std::string& bytes) {
    plist_t raw = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &raw);
    if (raw == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<void, void (*)(plist_t)> root(raw, plist_free);
    std::uint64_t total = 0;
    std::vector<plist_t> pending{raw};
    while (!pending.empty()) {
        plist_t node = pending.back();
        pending.pop_back();
        switch (plist_get_node_type(node)) {
            case PLIST_ARRAY:
                for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index) {
                    pending.push_back(plist_array_get_item(node, index));
                }
                break;
            case PLIST_STRING: {
                char* text = nullptr;
                plist_get_string_val(node, &text);
                total += text != nullptr ? std::string_view(text).size() : 0;
                std::free(text);
                break;
            }
            case PLIST_DATA: {
                char* bytesOut = nullptr;
                std::uint64_t length = 0;
                plist_get_data_val(node, &bytesOut, &length);
                total += length;
                std::free(bytesOut);
                break;
            }
            default:
                break;
        }
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Built built = build(data, size);
    const auto checked = pl::Bounds{.maximumBytes = bound}.check(built.bytes);
    if (checked) {
        const auto expanded = expandedBytes(built.bytes);
        if (expanded && *expanded > bound) {
            std::fprintf(stderr, "the bound passed a list that expands to %llu bytes\n",
                         static_cast<unsigned long long>(*expanded));
            std::abort();
        }
        return 0;
    }
    if (checked.error().kind != pl::Refusal::Kind::tooLarge || built.utf16) {
        return 0;
    }
    if (!pl::Bounds{.maximumBytes = 4 * bound}.check(built.bytes)) {
        return 0;
    }
    const auto expanded = expandedBytes(built.bytes);
    if (expanded && *expanded <= bound) {
        std::fprintf(stderr, "the bound refused a list that expands to only %llu bytes\n",
                     static_cast<unsigned long long>(*expanded));
        std::abort();
    }
    return 0;
}
