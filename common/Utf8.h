#pragma once

#include <cstddef>
#include <string_view>

namespace skelvane {

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when `text` is empty or
// starts ill-formed (overlong forms, surrogates and code points above U+10FFFF are ill-formed).
std::size_t utf8SequenceLength(std::string_view text);

// Byte offset of the first ill-formed sequence in `text`, or std::string_view::npos.
std::size_t findInvalidUtf8(std::string_view text);

}  // namespace skelvane
