#include "platform/dispatch/MainQueue.h"

#include "system/Session.h"

namespace platform::dispatch {

using skelvane::system::Owner;
using skelvane::system::Session;
using skelvane::system::WorkItem;
using skelvane::system::WorkKind;

DispatchTime now() {
    return DispatchTime{Session::current().clock.now()};
}

void MainQueue::async(Block block) {
    Session::current().note("dispatch", "block queued on the main queue");
    Session::current().mainThread.enqueue(
        WorkItem{WorkKind::block, Owner::skelvane, "run main-queue block", std::move(block)});
}

void MainQueue::asyncAfter(DispatchTime deadline, Block block) {
    auto& session = Session::current();
    session.note("dispatch",
                 "block scheduled for " + skelvane::system::formatTime(deadline.nanoseconds));
    session.mainThread.enqueueAt(deadline.nanoseconds,
                                 WorkItem{WorkKind::block, Owner::skelvane,
                                          "run main-queue block scheduled for " +
                                              skelvane::system::formatTime(deadline.nanoseconds),
                                          std::move(block)});
}

MainQueue& mainQueue() {
    static MainQueue queue;
    return queue;
}

}  // namespace platform::dispatch
