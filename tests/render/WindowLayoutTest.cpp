#include <QImage>
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/render/WindowHarness.h"

namespace skelvane::testing {
namespace {

using platform::ui::layout::Rect;

constexpr const char* permissionsWithButton = "launch\nmenu choose \"Fix Permissions...\"\n";
constexpr const char* permissionsConfirmed =
    "launch\nmenu choose \"Fix Permissions...\"\ntrust on\nactivate finder\n"
    "expect window permissions-window shows \"You're all set!\"\n";
constexpr const char* about = "launch\nmenu choose \"About Skelvane\"\n";

constexpr const char* caption = "Go to Privacy & Security > Accessibility";
constexpr const char* description =
    "The missing Skelvane for macOS Finder. Made with care by the Skelvane developers for "
    "everyone who moves files.";
constexpr const char* copyright = "© 2026 Skelvane developers. All rights reserved.";

std::string dump(const WindowFrames& laidOut) {
    std::string text = laidOut.problem;
    for (const auto& [name, r] : laidOut.frames) {
        char line[200];
        std::snprintf(line, sizeof line, "\n  %.2f %.2f %.2f %.2f %s", r.x, r.y, r.width, r.height,
                      name.c_str());
        text += line;
    }
    return text;
}

const Rect& frame(const WindowFrames& laidOut, const std::string& name) {
    static const Rect missing{-1000, -1000, 0, 0};
    auto found = laidOut.frames.find(name);
    EXPECT_NE(found, laidOut.frames.end()) << "no view " << name << dump(laidOut);
    return found == laidOut.frames.end() ? missing : found->second;
}

void expectFixedFrame(const WindowFrames& laidOut) {
    EXPECT_EQ(laidOut.width, 400);
    EXPECT_EQ(laidOut.height, 300);
    const Rect& content = frame(laidOut, "content");
    EXPECT_EQ(content.x, 0);
    EXPECT_EQ(content.y, 0);
    EXPECT_EQ(content.width, 400);
    EXPECT_EQ(content.height, 300);
}

TEST(PermissionsLayout, WithTheButtonFillsItsFixedFrameWithTheCaptionAtTheBottom) {
    const WindowFrames laidOut = layOutWindow(permissionsWithButton, "permissions-window");
    ASSERT_EQ(laidOut.problem, "");
    expectFixedFrame(laidOut);
    // The symbol's 20-point top padding starts at the top edge: nothing overflows the frame.
    EXPECT_DOUBLE_EQ(frame(laidOut, "icon").y, 20) << dump(laidOut);
    EXPECT_DOUBLE_EQ(frame(laidOut, caption).bottom(), 280) << dump(laidOut);
    const Rect& spacer = frame(laidOut, "spacer");
    EXPECT_DOUBLE_EQ(frame(laidOut, caption).y - spacer.bottom(), 20);
    EXPECT_GT(spacer.height, 8) << dump(laidOut);
}

// The confirmation block (a large-title symbol over a line of body text) is taller than the
// 28-point button, and the content then needs a little more than 300 points. It overflows the
// fixed frame evenly at both ends, as a centred frame does, and keeps every view on screen.
TEST(PermissionsLayout, WithTheConfirmationStaysCentredInItsFixedFrame) {
    const WindowFrames laidOut = layOutWindow(permissionsConfirmed, "permissions-window");
    ASSERT_EQ(laidOut.problem, "");
    expectFixedFrame(laidOut);
    const Rect& icon = frame(laidOut, "icon");
    const Rect& notice = frame(laidOut, caption);
    EXPECT_GE(icon.y, 0) << dump(laidOut);
    EXPECT_LE(notice.bottom(), 300) << dump(laidOut);
    EXPECT_NEAR(20 - icon.y, notice.bottom() - 280, 1e-9) << dump(laidOut);
    EXPECT_DOUBLE_EQ(frame(laidOut, "spacer").height, 8);
}

TEST(PermissionsLayout, TheButtonFillsTheWidthBetweenItsPaddings) {
    const WindowFrames laidOut = layOutWindow(permissionsWithButton, "permissions-window");
    ASSERT_EQ(laidOut.problem, "");
    const Rect& button = frame(laidOut, "Open System Settings");
    EXPECT_DOUBLE_EQ(button.x, 40) << dump(laidOut);
    EXPECT_DOUBLE_EQ(button.right(), 360) << dump(laidOut);
}

TEST(AboutLayout, StacksItsItemsTwentyPointsApartDownToTheCopyrightLine) {
    const WindowFrames laidOut = layOutWindow(about, "about-window");
    ASSERT_EQ(laidOut.problem, "");
    EXPECT_EQ(laidOut.width, 350);
    EXPECT_EQ(laidOut.height, 420);
    const Rect& content = frame(laidOut, "content");
    EXPECT_EQ(content.y, 0);
    EXPECT_EQ(content.height, 420);

    const Rect& icon = frame(laidOut, "icon");
    EXPECT_DOUBLE_EQ(icon.y, 0) << dump(laidOut);
    EXPECT_DOUBLE_EQ(icon.width, 120);
    EXPECT_DOUBLE_EQ(icon.height, 120);
    EXPECT_DOUBLE_EQ(icon.x, 115);
    const Rect& name = frame(laidOut, "Skelvane");
    const Rect& version = frame(laidOut, "Version 1.0.0 (1)");
    const Rect& text = frame(laidOut, description);
    const Rect& divider = frame(laidOut, "divider");
    const Rect& website = frame(laidOut, "Website");
    const Rect& support = frame(laidOut, "Support");
    const Rect& spacer = frame(laidOut, "spacer");
    const Rect& notice = frame(laidOut, copyright);
    EXPECT_DOUBLE_EQ(name.y, icon.bottom() + 20);
    EXPECT_DOUBLE_EQ(version.y, name.bottom() + 5);
    EXPECT_DOUBLE_EQ(text.y, version.bottom() + 20);
    EXPECT_DOUBLE_EQ(divider.y, text.bottom() + 20 + 5);
    EXPECT_DOUBLE_EQ(divider.height, 1);
    EXPECT_DOUBLE_EQ(divider.x, 0);
    EXPECT_DOUBLE_EQ(divider.width, 350);
    EXPECT_DOUBLE_EQ(website.y, divider.bottom() + 5 + 20);
    EXPECT_DOUBLE_EQ(support.x, website.right() + 20);
    EXPECT_DOUBLE_EQ(spacer.y, website.bottom() + 20);
    EXPECT_GT(spacer.height, 0);
    EXPECT_DOUBLE_EQ(notice.y, spacer.bottom() + 20);
    EXPECT_DOUBLE_EQ(notice.bottom(), 400) << dump(laidOut);
}

TEST(AboutLayout, TheDescriptionWrapsCentredClearOfBothSideEdges) {
    const WindowFrames laidOut = layOutWindow(about, "about-window");
    ASSERT_EQ(laidOut.problem, "");
    const Rect& text = frame(laidOut, description);
    const Rect& version = frame(laidOut, "Version 1.0.0 (1)");
    EXPECT_GE(text.x, 16) << dump(laidOut);
    EXPECT_LE(text.right(), 350 - 16);
    EXPECT_NEAR(text.x + text.width / 2, 175, 0.5);
    // Body text is taller per line than the subheadline version line: two of those and more.
    EXPECT_GT(text.height, 2 * version.height) << dump(laidOut);
}

}  // namespace
}  // namespace skelvane::testing
