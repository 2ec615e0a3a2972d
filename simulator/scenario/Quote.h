#pragma once

#include <string>
#include <string_view>

namespace skelvane::scenario {

// `text` in double quotes for an error message: `"` and `\` escaped, control characters and
// ill-formed UTF-8 bytes written as \xNN, and anything past the first 64 bytes cut off with "...",
// so that no input can make a message unreadable or unbounded.
std::string quoteForMessage(std::string_view text);

// `text` as a scenario string literal: in double quotes, with only `"` and `\` escaped.
std::string quoteAsSource(std::string_view text);

}  // namespace skelvane::scenario
