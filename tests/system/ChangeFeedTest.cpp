#include <functional>

#include <gtest/gtest.h>

#include "system/Session.h"

namespace skelvane::system {
namespace {

// A live view reads only what the feed names, so a service that changes what the view shows
// without raising its kind leaves the screen stale. Each change, through the session's own
// services, raises its kind and only that among the kinds checked here.
TEST(ChangeFeed, EachServiceRaisesTheKindItChanges) {
    struct Case {
        const char* what;
        std::function<void(Session&)> change;
        unsigned raised;
    };
    const Case cases[] = {
        {"activation",
         [](Session& s) { s.applications.activate(&s.applications.ensureRunning("com.x.y")); },
         ChangeFeed::frontmost},
        {"trust", [](Session& s) { s.trust.setTrusted(true); }, ChangeFeed::trust},
        {"login item", [](Session& s) { (void)s.loginItems.registerSkelvane(); },
         ChangeFeed::loginItem},
        {"url", [](Session& s) { s.urlHandlers.record("ftp://x", ""); }, ChangeFeed::urlOpened},
        {"key delivered",
         [](Session& s) {
             KeyEvent event;
             event.type = KeyEventType::keyDown;
             event.keyCode = 7;
             s.events.postAtHardwareLevel(event, "test");
             ASSERT_TRUE(s.mainThread.settle());
         },
         ChangeFeed::received},
    };
    const unsigned checked = ChangeFeed::frontmost | ChangeFeed::trust | ChangeFeed::loginItem |
                             ChangeFeed::urlOpened | ChangeFeed::received;
    for (const auto& c : cases) {
        Session session;
        EXPECT_EQ(session.changes.take(), ChangeFeed::everything) << "a new viewer reads it all";
        EXPECT_EQ(session.changes.take(), 0U);
        c.change(session);
        EXPECT_EQ(session.changes.take() & checked, c.raised) << c.what;
    }
}

}  // namespace
}  // namespace skelvane::system
