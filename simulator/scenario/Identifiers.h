#pragma once

#include <string_view>

namespace skelvane::scenario {

// How the identifiers a scenario names are spelled.

// Letters, digits, ".", "-" and "_" (a window identifier; the empty text is checked elsewhere).
bool isWindowIdentifier(std::string_view text);

// Letters, then any number of "-" or "_" parts of letters and digits: `de`, `pt-BR`, `zh-Hans`.
bool isLanguageCode(std::string_view text);

// Within the bounds of the bundle's search for a localization: at most so many parts, each at most
// so long.
bool isShortLanguageCode(std::string_view text);

}  // namespace skelvane::scenario
