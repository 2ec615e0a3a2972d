#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::foundation {

// An absolute URL made from a string, as Foundation's URL(string:) is used by the app: the
// string must be an RFC 3986 URI and must carry a scheme. Components are kept as written:
// nothing is percent-decoded or case-folded. An absent component reads as empty.
class URL {
  public:
    static std::optional<URL> fromString(std::string_view text);

    const std::string& absoluteString() const { return text_; }
    std::string_view scheme() const { return part(scheme_); }
    // Without square brackets for an IP literal, and without user info or port.
    std::string_view host() const { return part(host_); }
    std::string_view path() const { return part(path_); }
    // Without the leading '?'.
    std::string_view query() const { return part(query_); }

    friend bool operator==(const URL& a, const URL& b) { return a.text_ == b.text_; }

  private:
    struct Range {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    explicit URL(std::string text) : text_(std::move(text)) {}
    // Whether text is an RFC 3986 URI with a scheme; each port's own parser answers
    // (platform/foundation/<port>/Url).
    static bool isAbsoluteUri(std::string_view text);
    std::string_view part(Range range) const {
        return std::string_view(text_).substr(range.offset, range.length);
    }

    std::string text_;
    Range scheme_;
    Range host_;
    Range path_;
    Range query_;
};

}  // namespace platform::foundation
