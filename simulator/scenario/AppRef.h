#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/Result.h"

namespace skelvane::scenario {

// How a scenario names an application, or the lack of one.
struct AppRef {
    enum class Kind {
        bundleIdentifier,  // `com.apple.TextEdit`: a word with a dot
        alias,             // one of `aliases`, resolved by whoever runs the scenario
        none,              // no frontmost application
        nameless,          // a frontmost application without a bundle identifier
    };

    Kind kind = Kind::none;
    // The word as written: the identifier, the alias, `none` or `nameless`.
    std::string text;

    bool operator==(const AppRef&) const = default;
};

inline constexpr std::array<std::string_view, 5> aliases{"finder", "settings", "skelvane",
                                                         "browser", "mail"};

// Classifies a word that names an application. A word with a dot must be a bundle identifier of
// letters, digits, "." and "-" with no empty dot-separated part; any other word must be an alias,
// or `none` or `nameless` when `allowNoApplication`. On failure, the error message.
Result<AppRef> parseAppRef(std::string_view word, bool allowNoApplication);

}  // namespace skelvane::scenario
