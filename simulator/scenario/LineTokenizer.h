#pragma once

#include <cstddef>
#include <string_view>

#include "common/Result.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// Splits one line, given without its line break, into words and strings. Blanks (spaces and tabs)
// separate tokens and a `#` outside a string starts a comment. A line that holds no token gives a
// TokenLine with no tokens. Ill-formed UTF-8 anywhere in the line, comments included, is an error.
// Far above the longest statement (a selection of at most 1000 names), so that a runaway line is
// refused as it is read instead of being held token by token.
inline constexpr std::size_t maximumTokensPerLine = 2000;

Result<TokenLine, ParseError> tokenizeLine(std::string_view line, int number);

}  // namespace skelvane::scenario
