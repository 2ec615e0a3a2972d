#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::foundation {

// The localizations to look for, most specific first, for a preferred language written as a
// language identifier ("de", "de-AT", "de_CH", "zh-Hans_CN"). Subtags may be separated by '-' or
// '_' and come back joined by '-' in their usual case: the language in lower case, a four-letter
// script in title case, anything else in upper case. Each subtag is dropped from the end in turn,
// so "zh-Hans_CN" gives "zh-Hans-CN", "zh-Hans", "zh". Empty for text that is not an identifier
// (empty, a separator at either end, two separators in a row, or a character other than an ASCII
// letter, a digit, '-' and '_') and for one longer than the bounds below, so that the search
// order, which holds each prefix, stays small.
std::vector<std::string> localizationSearchOrder(std::string_view preferredLanguage);

// Language identifiers have a few subtags of at most eight characters each.
inline constexpr std::size_t maximumLanguageSubtags = 8;
inline constexpr std::size_t maximumLanguageSubtagLength = 8;

}  // namespace platform::foundation
