#include "platform/dispatch/MainQueue.h"

#include <type_traits>

#include "system/MainThread.h"
#include "system/Services.h"

namespace platform::dispatch {

namespace services = skelvane::system::services;

// A block becomes the main thread's work as it is, without being wrapped again.
static_assert(std::is_same_v<MainQueue::Block, skelvane::system::Task>);

DispatchTime now() {
    return DispatchTime{services::mainThread().now()};
}

void MainQueue::async(Block&& block) {
    services::mainThread().submitBlock(std::move(block));
}

void MainQueue::asyncAfter(DispatchTime deadline, Block&& block) {
    services::mainThread().submitBlockAt(deadline.nanoseconds, std::move(block));
}

MainQueue& mainQueue() {
    static MainQueue queue;
    return queue;
}

}  // namespace platform::dispatch
