#include "platform/dispatch/MainQueue.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>

#import <dispatch/dispatch.h>

namespace platform::dispatch {

namespace {

// A submitted block waiting for its turn. Slots come from a fixed pool that the main thread
// reuses, so that submitting allocates nothing of ours until more than `pooled` blocks wait at
// once; beyond that a slot comes from the heap and goes back to it.
struct Slot {
    MainQueue::Block block;
    Slot* nextFree = nullptr;
    bool pooled = false;
};

constexpr std::size_t pooled = 256;

class SlotPool {
  public:
    SlotPool() {
        for (Slot& slot : slots_) {
            slot.pooled = true;
            slot.nextFree = free_;
            free_ = &slot;
        }
    }

    Slot* take(MainQueue::Block&& block) {
        Slot* slot = free_;
        if (slot != nullptr) {
            free_ = slot->nextFree;
        } else {
            slot = new Slot;
        }
        slot->block = std::move(block);
        return slot;
    }

    void give(Slot* slot) {
        slot->block = nullptr;
        if (slot->pooled) {
            slot->nextFree = free_;
            free_ = slot;
        } else {
            delete slot;
        }
    }

  private:
    std::array<Slot, pooled> slots_;
    Slot* free_ = nullptr;
};

// Blocks are submitted and run on the main thread only, so the pool needs no lock.
SlotPool& pool() {
    static auto* const slots = new SlotPool;
    return *slots;
}

// Runs on the main queue: the block, then its slot back to the pool, so that what the block
// captured goes once it has run.
void runSlot(void* context) {
    auto* slot = static_cast<Slot*>(context);
    @autoreleasepool {
        slot->block();
    }
    pool().give(slot);
}

}  // namespace

DispatchTime now() {
    // The uptime clock, which the main queue's delays count on too (assumption: libc++'s steady
    // clock on Apple reads CLOCK_UPTIME_RAW, as dispatch_time does; only differences are used).
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return DispatchTime{std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart).count()};
}

void MainQueue::async(Block&& block) {
    dispatch_async_f(dispatch_get_main_queue(), pool().take(std::move(block)), &runSlot);
}

void MainQueue::asyncAfter(DispatchTime deadline, Block&& block) {
    // A deadline already passed runs as soon as the queue gets to it.
    const std::int64_t current = now().nanoseconds;
    const std::int64_t delay = deadline.nanoseconds > current ? deadline.nanoseconds - current : 0;
    dispatch_after_f(dispatch_time(DISPATCH_TIME_NOW, delay), dispatch_get_main_queue(),
                     pool().take(std::move(block)), &runSlot);
}

MainQueue& mainQueue() {
    static MainQueue queue;
    return queue;
}

}  // namespace platform::dispatch
