#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator/desktop/RealTimeDriver.h"
#include "system/Trace.h"

namespace skelvane::desktop {
namespace {

constexpr system::Nanoseconds ms = 1'000'000;

class RealTime : public ::testing::Test {
  protected:
    void at(system::Nanoseconds due, std::string name) {
        mainThread.enqueueAt(
            due, system::WorkItem{system::WorkKind::block, system::Owner::system, "", [this, name] {
                                      ran.push_back(name + "@" + std::to_string(clock.now() / ms));
                                  }});
    }

    system::VirtualClock clock;
    system::Trace trace;
    system::MainThread mainThread{clock, trace};
    RealTimeDriver driver{mainThread, clock};
    std::vector<std::string> ran;
};

TEST_F(RealTime, RunsATimerAtItsDueTimeAndNotBefore) {
    at(2000 * ms, "close");
    auto step = driver.catchUp(1999 * ms);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(clock.now(), 1999 * ms);
    ASSERT_TRUE(step.nextIn);
    EXPECT_EQ(*step.nextIn, 1 * ms);

    step = driver.catchUp(2000 * ms);
    EXPECT_EQ(ran, std::vector<std::string>{"close@2000"});
    EXPECT_FALSE(step.nextIn);
    EXPECT_TRUE(step.settled);
}

TEST_F(RealTime, ALateHostRunsEachTimerAtItsOwnTimeInOrder) {
    at(300 * ms, "second");
    at(100 * ms, "first");
    at(900 * ms, "later");
    // The host was busy for half a second: both overdue timers run, each at its own time, and
    // the clock ends at the real time.
    const auto step = driver.catchUp(500 * ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"first@100", "second@300"}));
    EXPECT_EQ(clock.now(), 500 * ms);
    ASSERT_TRUE(step.nextIn);
    EXPECT_EQ(*step.nextIn, 400 * ms);
}

TEST_F(RealTime, NeverTurnsTheClockBackAndRunsWorkQueuedMeanwhile) {
    driver.catchUp(700 * ms);
    mainThread.enqueue(system::WorkItem{system::WorkKind::event, system::Owner::system, "",
                                        [this] { ran.push_back("key"); }});
    // A reading behind the clock (the host's own rounding) changes no time but runs what is due.
    driver.catchUp(650 * ms);
    EXPECT_EQ(clock.now(), 700 * ms);
    EXPECT_EQ(ran, std::vector<std::string>{"key"});
}

}  // namespace
}  // namespace skelvane::desktop
