#include <gtest/gtest.h>

#include "system/apps/SimApplication.h"

namespace skelvane::system {
namespace {

void receiveKey(SimApplication& application, std::size_t keyCode) {
    application.receive(KeyEvent{KeyEventType::keyDown, false, static_cast<KeyCode>(keyCode)});
}

// A check takes what came since the previous one, and the record keeps at most the limit: past
// it the oldest go, counted, so that a session nobody checks runs in flat memory.
TEST(SimApplication, ChecksTakeWhatIsNewAndTheRecordDropsTheOldestPastItsLimit) {
    SimApplication application(7, "com.example.Editor", "Editor");
    receiveKey(application, 1);
    receiveKey(application, 2);
    auto first = application.takeUnchecked();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].keyCode, 1);
    EXPECT_EQ(first[1].keyCode, 2);
    EXPECT_TRUE(application.takeUnchecked().empty());

    constexpr std::size_t over = 3;
    const std::size_t total = SimApplication::uncheckedLimit + over;
    for (std::size_t i = 0; i < total; ++i) {
        receiveKey(application, i % 128);
    }
    EXPECT_EQ(application.droppedUnchecked(), over);
    const auto kept = application.takeUnchecked();
    ASSERT_EQ(kept.size(), SimApplication::uncheckedLimit);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].keyCode, (i + over) % 128) << "at " << i;
    }
    EXPECT_EQ(application.droppedUnchecked(), 0u);

    receiveKey(application, 9);
    const auto after = application.takeUnchecked();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].keyCode, 9);
}

}  // namespace
}  // namespace skelvane::system
