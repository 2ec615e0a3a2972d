#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "system/MainThread.h"
#include "system/Sandbox.h"

namespace skelvane::system {
namespace {

class MainThreadTest : public ::testing::Test {
  protected:
    WorkItem work(std::string name) {
        return WorkItem{WorkKind::block, Owner::skelvane, "",
                        [this, name] { ran.push_back(name + "@" + std::to_string(clock.now())); }};
    }

    VirtualClock clock;
    Trace trace;
    MainThread main{clock, trace};
    std::vector<std::string> ran;
};

TEST_F(MainThreadTest, QueuedWorkRunsInOrderIncludingWhatItQueues) {
    main.enqueue(WorkItem{WorkKind::block, Owner::system, "", [this] {
                              ran.push_back("a");
                              main.enqueue(work("c"));
                          }});
    main.enqueue(work("b"));
    ASSERT_TRUE(main.settle());
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b@0", "c@0"}));
    EXPECT_EQ(main.dueCount(), 0u);
}

TEST_F(MainThreadTest, TimersRunByDueTimeThenSchedulingOrder) {
    main.enqueueAt(200, work("late"));
    main.enqueueAt(100, work("first"));
    main.enqueueAt(100, work("second"));
    ASSERT_TRUE(main.advanceBy(1000));
    EXPECT_EQ(ran, (std::vector<std::string>{"first@100", "second@100", "late@200"}));
    EXPECT_EQ(clock.now(), 1000);
}

TEST_F(MainThreadTest, ATimerRunsExactlyAtItsDeadlineAndNotBefore) {
    main.enqueueAt(100'000'000, work("refresh"));
    ASSERT_TRUE(main.advanceBy(99'999'999));
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(main.advanceBy(1));
    EXPECT_EQ(ran, (std::vector<std::string>{"refresh@100000000"}));
}

TEST_F(MainThreadTest, WorkQueuedByATimerSettlesBeforeTheNextTimer) {
    main.enqueueAt(10, WorkItem{WorkKind::block, Owner::system, "", [this] {
                                    ran.push_back("timer@10");
                                    main.enqueue(work("follow-up"));
                                }});
    main.enqueueAt(20, work("next"));
    ASSERT_TRUE(main.advanceBy(30));
    EXPECT_EQ(ran, (std::vector<std::string>{"timer@10", "follow-up@10", "next@20"}));
}

TEST_F(MainThreadTest, AWaitBeyondTheEndOfTimeSaturates) {
    main.enqueueAt(50, work("soon"));
    ASSERT_TRUE(main.advanceBy(10));
    ASSERT_TRUE(main.advanceBy(std::numeric_limits<Nanoseconds>::max()));
    EXPECT_EQ(ran, (std::vector<std::string>{"soon@50"}));
    EXPECT_EQ(clock.now(), std::numeric_limits<Nanoseconds>::max());
}

TEST_F(MainThreadTest, ARunawayLoopFailsTheSettleInsteadOfHanging) {
    std::function<void()> again = [this, &again] {
        main.enqueue(WorkItem{WorkKind::block, Owner::system, "", again});
    };
    main.enqueue(WorkItem{WorkKind::block, Owner::system, "", again});
    EXPECT_FALSE(main.settle());
}

TEST_F(MainThreadTest, DroppingAnOwnerForgetsItsQueuedAndTimedWork) {
    main.enqueue(work("skelvane"));
    main.enqueueAt(5, work("skelvane-later"));
    main.enqueue(WorkItem{WorkKind::event, Owner::system, "", [this] { ran.push_back("system"); }});
    main.dropOwnedBy(Owner::skelvane);
    ASSERT_TRUE(main.advanceBy(10));
    EXPECT_EQ(ran, (std::vector<std::string>{"system"}));
}

TEST(SandboxPath, OnlyPathsThatStayInsideAreAccepted) {
    struct Case {
        const char* path;
        bool accepted;
    };
    const Case cases[] = {
        {"a", true},     {"a/b/c.txt", true}, {"", true},        {".", false},
        {"/etc", false}, {"..", false},       {"a/../b", false}, {"a/..", false},
        {"a//b", false}, {"../x", false},     {"a/./b", false},  {"a/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sandbox::checkPath(c.path).ok(), c.accepted) << c.path;
    }
    EXPECT_FALSE(Sandbox::checkPath(std::string_view("a\0b", 3)).ok());
}

}  // namespace
}  // namespace skelvane::system
