#pragma once

#include <cstdint>
#include <string_view>

#include "common/Result.h"

namespace platform::foundation {

// What libplist 2.2 can be handed without harm, checked on the bytes before it sees them.
// It builds its tree by recursion and copies a binary object once for every reference to it,
// so deep nesting overflows the stack and shared references can multiply into an exponential
// tree; and it asserts, ending the process, when a dictionary key holds a NUL or is not a
// string at all. Both limits are measured without building anything.
struct PropertyListBounds {
    // Containers inside the top-level container, which sits at depth 0.
    int maximumDepth = 64;
    // Values a binary property list expands into, keys of dictionaries included.
    std::uint64_t maximumValues = 100'000;

    // Fails with a reason when the bytes exceed a bound, when XML holds a NUL byte, or when a
    // binary list's object graph is malformed (an offset or reference out of range, a cycle, a key
    // that is not a string free of NUL). Bytes that pass may still be no property list at all.
    skelvane::Result<void> check(std::string_view bytes) const;
};

}  // namespace platform::foundation
