#include "simulator/scenario/Identifiers.h"

#include <algorithm>

#include "platform/foundation/LanguageMatch.h"

namespace skelvane::scenario {

using platform::foundation::maximumLanguageSubtagLength;
using platform::foundation::maximumLanguageSubtags;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isWindowCharacter(char c) {
    return isLetter(c) || isDigit(c) || c == '.' || c == '-' || c == '_';
}

}  // namespace

bool isWindowIdentifier(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isWindowCharacter);
}

bool isLanguageCode(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size() && isLetter(text[index])) {
        ++index;
    }
    if (index == 0) {
        return false;
    }
    while (index < text.size()) {
        if (text[index] != '-' && text[index] != '_') {
            return false;
        }
        const std::size_t partStart = ++index;
        while (index < text.size() && (isLetter(text[index]) || isDigit(text[index]))) {
            ++index;
        }
        if (index == partStart) {
            return false;
        }
    }
    return true;
}

bool isShortLanguageCode(std::string_view text) {
    std::size_t parts = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("-_", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (++parts > maximumLanguageSubtags || end - start > maximumLanguageSubtagLength) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace skelvane::scenario
