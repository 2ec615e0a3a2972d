#include <chrono>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/dispatch/DispatchTime.h"

namespace platform::dispatch {
namespace {

using namespace std::chrono_literals;
constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t earliest = std::numeric_limits<std::int64_t>::min();

TEST(DispatchTime, DeadlinesStopAtTheEndsOfTheClock) {
    struct Case {
        std::int64_t from;
        std::chrono::nanoseconds delay;
        std::int64_t deadline;
    };
    const Case cases[] = {
        {0, 100ms, 100'000'000},
        {latest - 100'000'000, 100ms, latest},  // lands exactly on the end
        {latest - 50'000'000, 100ms, latest},
        {latest, 1ns, latest},
        {latest, std::chrono::nanoseconds(latest), latest},
        {latest, -1ns, latest - 1},
        {earliest + 1, -1ns, earliest},
        {earliest, -100ms, earliest},
        {earliest, std::chrono::nanoseconds(earliest), earliest},
        {-5, 5ns, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((DispatchTime{c.from} + c.delay).nanoseconds, c.deadline)
            << c.from << " + " << c.delay.count() << " ns";
    }
}

}  // namespace
}  // namespace platform::dispatch
