#include "platform/dispatch/MainQueue.h"

#include "system/MainThread.h"
#include "system/Services.h"

namespace platform::dispatch {

namespace services = skelvane::system::services;

DispatchTime now() {
    return DispatchTime{services::mainThread().now()};
}

void MainQueue::async(Block block) {
    services::mainThread().submitBlock(std::move(block));
}

void MainQueue::asyncAfter(DispatchTime deadline, Block block) {
    services::mainThread().submitBlockAt(deadline.nanoseconds, std::move(block));
}

MainQueue& mainQueue() {
    static MainQueue queue;
    return queue;
}

}  // namespace platform::dispatch
