#include "platform/foundation/Url.h"

#include <algorithm>
#include <utility>

namespace platform::foundation {

std::optional<URL> URL::fromString(std::string_view text) {
    // An empty string has no scheme.
    if (text.empty() || !isAbsoluteUri(text)) {
        return std::nullopt;
    }

    // The string is a valid URI with a scheme, so the component boundaries are the plain
    // delimiter split of RFC 3986 appendix B: scheme ":" ["//" authority] path ["?" query]
    // ["#" fragment].
    URL url{std::string(text)};
    const std::string_view s = url.text_;
    const std::size_t colon = s.find(':');
    url.scheme_ = {0, colon};

    std::size_t position = colon + 1;
    if (s.substr(position, 2) == "//") {
        const std::size_t authorityStart = position + 2;
        const std::size_t authorityEnd = std::min(s.find_first_of("/?#", authorityStart), s.size());
        std::string_view authority = s.substr(authorityStart, authorityEnd - authorityStart);
        std::size_t hostStart = authorityStart;
        if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
            hostStart += at + 1;
            authority.remove_prefix(at + 1);
        }
        if (!authority.empty() && authority.front() == '[') {
            const std::size_t close = authority.find(']');
            url.host_ = {hostStart + 1, close - 1};
        } else {
            url.host_ = {hostStart, std::min(authority.find(':'), authority.size())};
        }
        position = authorityEnd;
    }

    const std::size_t pathEnd = std::min(s.find_first_of("?#", position), s.size());
    url.path_ = {position, pathEnd - position};
    if (pathEnd < s.size() && s[pathEnd] == '?') {
        const std::size_t queryStart = pathEnd + 1;
        const std::size_t queryEnd = std::min(s.find('#', queryStart), s.size());
        url.query_ = {queryStart, queryEnd - queryStart};
    }
    return url;
}

}  // namespace platform::foundation
