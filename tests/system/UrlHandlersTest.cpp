#include <gtest/gtest.h>

#include "system/Session.h"

namespace skelvane::system {
namespace {

// Every URL is recorded; only a known scheme reaches an application, which is activated in turn.
TEST(UrlHandlers, EachSchemeGoesToItsHandlerAndAnUnknownOneToNone) {
    struct Case {
        const char* url;
        const char* scheme;
        bool opened;
        const char* frontmost;  // after the activation has run
    };
    const Case cases[] = {
        {"https://skelvane.app", "https", true, "com.apple.Safari"},
        {"mailto:support@skelvane.app", "mailto", true, "com.apple.mail"},
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility",
         "x-apple.systempreferences", true, "com.apple.systempreferences"},
        {"ftp://example.org/file", "ftp", false, "com.apple.systempreferences"},
    };
    Session session;
    for (const auto& c : cases) {
        EXPECT_EQ(session.openUrl(c.url, c.scheme, "", ""), c.opened) << c.url;
        ASSERT_TRUE(session.mainThread.settle());
        ASSERT_NE(session.applications.frontmost(), nullptr);
        EXPECT_EQ(*session.applications.frontmost()->bundleIdentifier(), c.frontmost) << c.url;
    }
    const auto opened = session.urlHandlers.takeUnchecked();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[3].url, "ftp://example.org/file");
    EXPECT_EQ(opened[3].handler, "");
}

}  // namespace
}  // namespace skelvane::system
