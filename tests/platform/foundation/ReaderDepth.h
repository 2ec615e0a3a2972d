#pragma once

#include <optional>
#include <string_view>

namespace platform::foundation {

// What libplist itself builds from `bytes`: the depth of its deepest value (the top value at 0),
// or nothing when it builds nothing. The tree is walked without recursion, but libplist parses
// and frees it by recursion, so hand it only what a check has bounded or what is shallow.
std::optional<int> readerDepth(std::string_view bytes);

}  // namespace platform::foundation
