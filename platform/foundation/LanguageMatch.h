#pragma once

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
// letter, a digit, '-' and '_').
std::vector<std::string> localizationSearchOrder(std::string_view preferredLanguage);

}  // namespace platform::foundation
