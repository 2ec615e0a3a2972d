#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/appkit/Workspace.h"
#include "system/Session.h"

namespace platform::appkit {
namespace {

// What the workspace hands out outlives both the value it came in and the application itself:
// the keyboard rules compare it after other work, and an application may quit at any time.
TEST(Workspace, FrontmostIdentifierOutlivesTheApplication) {
    std::optional<std::string_view> kept;
    {
        skelvane::system::Session session;
        session.applications.startKnownFrontmost();
        auto& editor = session.applications.ensureRunning("com.example.a-rather-long-editor-name");
        session.applications.activate(&editor);
        ASSERT_TRUE(session.mainThread.settle());
        const auto frontmost = Workspace::shared().frontmostApplication();
        ASSERT_TRUE(frontmost);
        kept = frontmost->bundleIdentifier();
        session.applications.remove(editor.pid());
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, "com.example.a-rather-long-editor-name");
}

// The answer follows each change of the frontmost application, a nameless one included, and
// never repeats an earlier application's identifier.
TEST(Workspace, FrontmostFollowsEveryChange) {
    skelvane::system::Session session;
    session.applications.startKnownFrontmost();
    auto& editor = session.applications.ensureRunning("com.example.editor");
    auto& nameless = session.applications.nameless();
    struct Step {
        skelvane::system::SimApplication* application;
        std::optional<std::string> identifier;
    };
    const Step steps[] = {
        {&editor, "com.example.editor"},
        {&nameless, std::nullopt},
        {&session.finder(), "com.apple.finder"},
        {&editor, "com.example.editor"},
    };
    for (const auto& step : steps) {
        session.applications.activate(step.application);
        ASSERT_TRUE(session.mainThread.settle());
        const auto frontmost = Workspace::shared().frontmostApplication();
        ASSERT_TRUE(frontmost);
        EXPECT_EQ(frontmost->processIdentifier(), step.application->pid());
        const auto identifier = frontmost->bundleIdentifier();
        EXPECT_EQ(identifier ? std::optional<std::string>(*identifier) : std::nullopt,
                  step.identifier);
    }
}

}  // namespace
}  // namespace platform::appkit
