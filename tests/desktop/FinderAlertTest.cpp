#include <QWidget>
#include <string>

#include <gtest/gtest.h>

#include "simulator/desktop/AlertSheet.h"
#include "simulator/desktop/Panels.h"

namespace skelvane::desktop {
namespace {

constexpr system::KeyCode keyC = 8;
constexpr system::KeyCode keyV = 9;

void press(system::Session& session, system::KeyCode key) {
    system::KeyEvent event;
    event.type = system::KeyEventType::keyDown;
    event.keyCode = key;
    event.flags = system::keyflags::command;
    session.events.postAtHardwareLevel(event, "test");
    ASSERT_TRUE(session.mainThread.settle());
}

// What Finder could not do, or would not, reaches the screen: its alert over the Finder window
// and a status line, each with the reason.
TEST(FinderAlert, APasteThatFailsOrIsRefusedShowsWhyOnTheScreen) {
    system::Session session;
    ASSERT_TRUE(session.sandbox.writeFile("src/big.txt", std::string(4000, 'a')));
    ASSERT_TRUE(session.sandbox.writeFile("dest/big.txt", "the user's"));
    ASSERT_TRUE(session.sandbox.makeFolder("other"));
    QWidget area;
    SessionLink link(session);
    DesktopPresenter presenter(session.changes);
    StatusLog log;
    Panels panels(
        area, link, presenter, log, [] { return scenario::ModifierFlags{}; }, [] {});
    ASSERT_TRUE(session.finder().open("src"));
    ASSERT_TRUE(session.finder().select({"big.txt"}));
    press(session, keyC);
    panels.received();
    auto* alert = area.findChild<QWidget*>("finder-alert");
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->isVisibleTo(&area)) << "a copy alone says nothing";

    struct Case {
        const char* folder;
        std::uint64_t budget;
        const char* said;
    };
    const Case cases[] = {
        {"dest", 0,
         "desktop: finder alert An item named \u201cbig.txt\u201d already exists in "
         "\u201cdest\u201d.\n"},
        {"other", 1000,
         "desktop: finder alert could not copy src/big.txt into other: the "
         "sandbox's budget of 1000 bytes is spent: No space left on device\n"},
    };
    for (const auto& c : cases) {
        alert->hide();
        ASSERT_TRUE(session.finder().open(c.folder));
        if (c.budget != 0) {
            session.sandbox.budget().limit = c.budget;
        }
        ::testing::internal::CaptureStdout();
        press(session, keyV);
        panels.received();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_TRUE(alert->isVisibleTo(&area)) << c.folder;
    }
}

}  // namespace
}  // namespace skelvane::desktop
