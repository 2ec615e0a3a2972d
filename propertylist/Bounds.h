#pragma once

#include <cstdint>
#include <string_view>

#include "common/Result.h"
#include "propertylist/Refusal.h"

namespace skelvane::propertylist {

// What libplist 2.2 can be handed without harm, checked on the bytes before it sees them.
// It builds and frees its trees by recursion and copies a binary object once for every reference
// to it, so deep nesting overflows the stack and shared references can multiply into an
// exponential tree; and it asserts, ending the process, when a dictionary key holds a NUL or is
// not a string at all. Both limits are measured without building anything, XML by following the
// reader's own rules (XmlScanner.h), so that no construct hides nesting from the
// check that the reader would then build.
struct Bounds {
    // How deep a value may sit: the top-level value is at depth 0, a value in it at 1.
    int maximumDepth = 64;
    // Values a binary property list expands into, keys of dictionaries included.
    std::uint64_t maximumValues = 100'000;
    // Bytes of strings and data a binary property list expands into, a string counted as the
    // UTF-8 it becomes: a few values may refer to one long string many times over.
    std::uint64_t maximumBytes = 16 * 1024 * 1024;

    // Fails with a refusal when the bytes exceed a bound; when XML holds a NUL byte or a
    // construct the reader stops at before its end; or when a binary list's object graph is
    // malformed (an offset or reference out of range, a cycle, a key that is not a string free
    // of NUL). Bytes that pass may still be no property list at all.
    Result<void, Refusal> check(std::string_view bytes) const;
};

}  // namespace skelvane::propertylist
