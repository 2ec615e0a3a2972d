// Concurrent first reads of the shared model objects. Meant to run under ThreadSanitizer (the
// `tsan` preset), which also reports any unguarded construction as a data race; without it the
// counts below still catch a second construction.
#include <latch>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "keyboard/GlobalKeyboardHandler.h"
#include "launch/LaunchManager.h"
#include "system/Session.h"

namespace skelvane {
namespace {

constexpr int threadCount = 8;

// Calls `read` on threadCount threads released together and returns the distinct results.
template <class Read>
std::set<const void*> readAllAtOnce(Read read) {
    std::latch start(threadCount);
    std::vector<const void*> seen(threadCount, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[static_cast<std::size_t>(i)] = read();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return std::set<const void*>(seen.begin(), seen.end());
}

TEST(SharedInstances, ConcurrentFirstReadsMakeOneKeyboardHandler) {
    system::Session session;
    const auto instances = readAllAtOnce([] { return &GlobalKeyboardHandler::shared(); });
    EXPECT_EQ(instances.size(), 1u);
    // One construction: one trust answer queued, and one activation observer registered.
    EXPECT_EQ(session.mainThread.dueCount(), 1u);
    ASSERT_TRUE(session.mainThread.settle());
    EXPECT_EQ(session.announcements.take("hasPermissions"), 1);
    session.applications.activate(&session.applications.ensureRunning("com.apple.TextEdit"));
    EXPECT_EQ(session.mainThread.dueCount(), 1u);
}

TEST(SharedInstances, ConcurrentFirstReadsMakeOneLaunchManager) {
    system::Session session;
    const auto instances = readAllAtOnce([] { return &LaunchManager::shared(); });
    EXPECT_EQ(instances.size(), 1u);
    // Its construction assigns its start state once.
    EXPECT_EQ(session.announcements.take("isEnabled"), 1);
}

}  // namespace
}  // namespace skelvane
