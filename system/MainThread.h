#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/InlineFunction.h"
#include "common/RingQueue.h"
#include "system/Clock.h"
#include "system/Journal.h"
#include "system/Trace.h"
#include "system/WorkLabel.h"

namespace skelvane::system {

// `userAction` is what a click runs: a menu item's or a button's action, not a main-queue block.
enum class WorkKind {
    event,
    disableNotice,
    block,
    notification,
    activation,
    viewUpdate,
    userAction,
    busy,
    systemChange
};

// Whose work it is: Skelvane's goes away with its process.
enum class Owner { system, skelvane };

// The mode Skelvane's main run loop runs in: the default mode, or the event-tracking mode while
// one of its menus is being tracked. The main queue, notifications and view updates are serviced
// in both; a run-loop source only in the modes it was added for.
enum class RunLoopMode { defaultMode, eventTracking };

// What a piece of work runs. Its captures live inside the item, so queueing allocates nothing; a
// lambda that captures more than fits does not compile.
using Task = InlineFunction<void(), 64>;

struct WorkItem {
    WorkKind kind;
    Owner owner;
    WorkLabel label;
    Task run;
};

// The one main-thread work queue of the session: a FIFO of work that is due, and timers that join
// the FIFO when they fall due, in order of due time and then of scheduling.
class MainThread {
  public:
    static constexpr std::size_t maxStepsPerSettle = 100'000;

    MainThread(VirtualClock& clock, const Trace& trace) : clock_(clock), journal_(trace, clock) {}

    void enqueue(WorkItem&& item);
    void enqueueAt(Nanoseconds due, WorkItem&& item);
    // Work that keeps Skelvane's main thread for `duration` of virtual time: what is queued behind
    // it waits, and timers that fall due meanwhile join the queue after it, in order of due time.
    void enqueueBusy(Nanoseconds duration);

    // Skelvane's main dispatch queue: blocks it submits join the queue as its own work, at once
    // or when `deadline` falls due.
    void submitBlock(Task&& block);
    void submitBlockAt(Nanoseconds deadline, Task&& block);

    Nanoseconds now() const { return clock_.now(); }

    // Runs every piece of work due at the current time, including what that work queues, until
    // nothing due is left. Returns false, leaving the rest queued, when that takes more than
    // maxStepsPerSettle pieces: a runaway loop.
    [[nodiscard]] bool settle();

    // Moves the clock forward by `duration`, stopping at each timer's due time on the way to run
    // what fell due and settle. Returns false on a runaway settle.
    [[nodiscard]] bool advanceBy(Nanoseconds duration);

    std::optional<Nanoseconds> nextTimerDue() const;
    // Work that is due now but has not run.
    std::size_t dueCount() const;
    std::size_t timerCount() const { return timers_.size(); }

    // The kind of work being run now, if any.
    std::optional<WorkKind> running() const { return running_; }
    // How many of Skelvane's main-queue blocks have started to run.
    std::size_t skelvaneBlocksStarted() const { return skelvaneBlocksStarted_; }

    // Forgets every queued piece of work of `owner`.
    void dropOwnedBy(Owner owner);

    RunLoopMode runLoopMode() const { return runLoopMode_; }
    void setRunLoopMode(RunLoopMode mode) { runLoopMode_ = mode; }

  private:
    struct Timer {
        Nanoseconds due;
        std::uint64_t sequence;
        WorkItem item;
    };
    void promoteDueTimers();

    VirtualClock& clock_;
    Journal journal_;
    RingQueue<WorkItem> ready_;
    std::vector<Timer> timers_;  // kept sorted by (due, sequence)
    std::uint64_t nextSequence_ = 0;
    std::optional<WorkKind> running_;
    std::size_t skelvaneBlocksStarted_ = 0;
    RunLoopMode runLoopMode_ = RunLoopMode::defaultMode;
};

}  // namespace skelvane::system
