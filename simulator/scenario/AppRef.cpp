#include "simulator/scenario/AppRef.h"

#include <algorithm>

#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

namespace {

bool isIdentifierCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

bool isBundleIdentifier(std::string_view word) {
    return std::all_of(word.begin(), word.end(), isIdentifierCharacter) && word.front() != '.' &&
           word.back() != '.' && word.find("..") == std::string_view::npos;
}

}  // namespace

Result<AppRef> parseAppRef(std::string_view word, bool allowNoApplication) {
    if (word.find('.') != std::string_view::npos) {
        if (!isBundleIdentifier(word)) {
            return err("invalid bundle identifier " + quoteForMessage(word));
        }
        return AppRef{AppRef::Kind::bundleIdentifier, std::string(word)};
    }
    if (std::find(aliases.begin(), aliases.end(), word) != aliases.end()) {
        return AppRef{AppRef::Kind::alias, std::string(word)};
    }
    if (word == "none" || word == "nameless") {
        if (!allowNoApplication) {
            return err("expected an application, found " + quoteForMessage(word));
        }
        return AppRef{word == "none" ? AppRef::Kind::none : AppRef::Kind::nameless,
                      std::string(word)};
    }
    return err("unknown application alias " + quoteForMessage(word));
}

}  // namespace skelvane::scenario
