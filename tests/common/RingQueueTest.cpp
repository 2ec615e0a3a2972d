#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/RingQueue.h"

namespace skelvane {
namespace {

std::vector<int> drain(RingQueue<std::unique_ptr<int>>& queue) {
    std::vector<int> out;
    while (!queue.empty()) {
        out.push_back(*queue.take());
    }
    return out;
}

TEST(RingQueueTest, KeepsOrderAcrossWrapAroundAndGrowthAndReusesItsSlots) {
    RingQueue<std::unique_ptr<int>> queue;
    int next = 0;
    int expected = 0;
    // Push three, take two, so that the oldest item walks around the ring while it grows.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 3; ++i) {
            queue.push(std::make_unique<int>(next++));
        }
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(*queue.take(), expected++);
        }
    }
    EXPECT_EQ(queue.size(), 20u);
    const std::size_t grown = queue.capacity();
    std::vector<int> rest = drain(queue);
    ASSERT_EQ(rest.size(), 20u);
    for (int value : rest) {
        EXPECT_EQ(value, expected++);
    }
    for (int i = 0; i < 1000; ++i) {
        queue.push(std::make_unique<int>(i));
        (void)queue.take();
    }
    EXPECT_EQ(queue.capacity(), grown);
}

TEST(RingQueueTest, EraseIfKeepsTheOthersInOrderAndDestroysWhatItErases) {
    RingQueue<std::unique_ptr<int>> queue;
    // Start the items part-way round the ring, so that erasing moves them across its end.
    for (int i = 0; i < 6; ++i) {
        queue.push(std::make_unique<int>(-1));
    }
    for (int i = 0; i < 6; ++i) {
        (void)queue.take();
    }
    for (int i = 0; i < 8; ++i) {
        queue.push(std::make_unique<int>(i));
    }
    queue.eraseIf([](const std::unique_ptr<int>& item) { return *item % 3 == 0; });
    EXPECT_EQ(drain(queue), (std::vector<int>{1, 2, 4, 5, 7}));

    auto watched = std::make_shared<int>(0);
    RingQueue<std::shared_ptr<int>> shared;
    shared.push(std::shared_ptr<int>(watched));
    shared.push(std::make_shared<int>(1));
    shared.eraseIf([&](const std::shared_ptr<int>& item) { return item == watched; });
    EXPECT_EQ(watched.use_count(), 1);
    EXPECT_EQ(*shared.take(), 1);
}

}  // namespace
}  // namespace skelvane
