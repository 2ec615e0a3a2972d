#include "platform/foundation/LanguageMatch.h"

namespace platform::foundation {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isScript(std::string_view subtag) {
    if (subtag.size() != 4) {
        return false;
    }
    for (const char c : subtag) {
        if (!isAsciiLetter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> localizationSearchOrder(std::string_view preferredLanguage) {
    std::vector<std::string> subtags;
    std::size_t start = 0;
    while (start <= preferredLanguage.size()) {
        std::size_t end = preferredLanguage.find_first_of("-_", start);
        if (end == std::string_view::npos) {
            end = preferredLanguage.size();
        }
        const std::string_view subtag = preferredLanguage.substr(start, end - start);
        if (subtag.empty() || subtag.size() > maximumLanguageSubtagLength ||
            subtags.size() == maximumLanguageSubtags) {
            return {};
        }
        std::string written;
        for (std::size_t index = 0; index < subtag.size(); ++index) {
            const char c = subtag[index];
            // The language itself is letters only; later subtags may hold digits ("es-419").
            if (!isAsciiLetter(c) && (subtags.empty() || !isAsciiDigit(c))) {
                return {};
            }
            if (subtags.empty()) {
                written.push_back(lower(c));
            } else if (isScript(subtag)) {
                written.push_back(index == 0 ? upper(c) : lower(c));
            } else {
                written.push_back(upper(c));
            }
        }
        subtags.push_back(std::move(written));
        start = end + 1;
    }

    std::vector<std::string> order;
    for (std::size_t count = subtags.size(); count > 0; --count) {
        std::string name = subtags[0];
        for (std::size_t index = 1; index < count; ++index) {
            name += '-';
            name += subtags[index];
        }
        order.push_back(std::move(name));
    }
    return order;
}

}  // namespace platform::foundation
