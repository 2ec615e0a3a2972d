#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/foundation/Url.h"

namespace platform::foundation {
namespace {

struct Parts {
    std::string_view text;
    std::string_view scheme;
    std::string_view host;
    std::string_view path;
    std::string_view query;
};

TEST(URL, SplitsValidStringsIntoComponentsAsWritten) {
    const Parts cases[] = {
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility",
         "x-apple.systempreferences", "", "com.apple.preference.security", "Privacy_Accessibility"},
        {"https://example.org/a?b", "https", "example.org", "/a", "b"},
        {"mailto:someone@example.org", "mailto", "", "someone@example.org", ""},
        {"HTTP://user:pw@Example.ORG:8080/x/y%20z?q=1&r#top", "HTTP", "Example.ORG", "/x/y%20z",
         "q=1&r"},
        {"http://[::1]:80/", "http", "::1", "/", ""},
        {"file:///Users/me/Desktop/", "file", "", "/Users/me/Desktop/", ""},
        {"https://example.org", "https", "example.org", "", ""},
        {"https://example.org#?not-a-query", "https", "example.org", "", ""},
        {"a:?q?r/s", "a", "", "", "q?r/s"},
    };
    for (const Parts& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto url = URL::fromString(expected.text);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->absoluteString(), expected.text);
        EXPECT_EQ(url->scheme(), expected.scheme);
        EXPECT_EQ(url->host(), expected.host);
        EXPECT_EQ(url->path(), expected.path);
        EXPECT_EQ(url->query(), expected.query);
    }
}

TEST(URL, RejectsStringsThatAreNotAbsoluteURIs) {
    using namespace std::string_view_literals;
    const std::string_view cases[] = {
        ""sv,
        "no scheme here"sv,
        "://x"sv,
        "http://[bad"sv,
        "/relative/path"sv,
        "relative"sv,
        "1http://example.org"sv,
        "https://exa mple.org/"sv,
        "https://example.org/a b"sv,
        " https://example.org"sv,
        "https://example.org/\t"sv,
        "https://example.org/\x01"sv,
        "https://example.org/\x7f"sv,
        "https://example.org/\0tail"sv,
        "https://example.org/%zz"sv,
        "https://example.org/\xc3\xa9"sv,
    };
    for (const std::string_view text : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        EXPECT_FALSE(URL::fromString(text).has_value());
    }
}

TEST(URL, KeepsItsComponentsWhenCopied) {
    std::optional<URL> copy;
    {
        const auto original = URL::fromString(std::string("https://example.org/a?b"));
        ASSERT_TRUE(original.has_value());
        copy = *original;
    }
    EXPECT_EQ(copy->host(), "example.org");
    EXPECT_EQ(copy->query(), "b");
}

}  // namespace
}  // namespace platform::foundation
