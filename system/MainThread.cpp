#include "system/MainThread.h"

#include <algorithm>
#include <utility>

namespace skelvane::system {

void MainThread::enqueue(WorkItem&& item) {
    ready_.push(std::move(item));
}

void MainThread::enqueueAt(Nanoseconds due, WorkItem&& item) {
    Timer timer{due, nextSequence_++, std::move(item)};
    auto position =
        std::upper_bound(timers_.begin(), timers_.end(), timer, [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
        });
    timers_.insert(position, std::move(timer));
}

void MainThread::enqueueBusy(Nanoseconds duration) {
    enqueue(WorkItem{WorkKind::busy, Owner::system, "busy for " + formatTime(duration),
                     [this, duration] {
                         clock_.advanceTo(later(clock_.now(), duration));
                         journal_.note("main", "no longer busy");
                     }});
}

void MainThread::submitBlock(Task&& block) {
    if (journal_.enabled()) {
        journal_.note("dispatch", "block queued on the main queue");
    }
    enqueue(WorkItem{WorkKind::block, Owner::skelvane, "run main-queue block", std::move(block)});
}

void MainThread::submitBlockAt(Nanoseconds deadline, Task&& block) {
    if (journal_.enabled()) {
        journal_.note("dispatch", "block scheduled for " + formatTime(deadline));
    }
    enqueueAt(deadline,
              WorkItem{WorkKind::block, Owner::skelvane,
                       WorkLabel::withTime("run main-queue block scheduled for ", deadline),
                       std::move(block)});
}

void MainThread::promoteDueTimers() {
    const Nanoseconds now = clock_.now();
    auto end = timers_.begin();
    while (end != timers_.end() && end->due <= now) {
        ready_.push(std::move(end->item));
        ++end;
    }
    timers_.erase(timers_.begin(), end);
}

bool MainThread::settle() {
    for (std::size_t steps = 0;; ++steps) {
        promoteDueTimers();
        if (ready_.empty()) {
            return true;
        }
        if (steps == maxStepsPerSettle) {
            return false;
        }
        WorkItem item = ready_.take();
        if (journal_.enabled() && !item.label.empty()) {
            journal_.note("main", item.label.text());
        }
        running_ = item.kind;
        if (item.kind == WorkKind::block && item.owner == Owner::skelvane) {
            ++skelvaneBlocksStarted_;
        }
        item.run();
        running_.reset();
    }
}

bool MainThread::advanceBy(Nanoseconds duration) {
    // A wait of centuries saturates and simply runs everything scheduled.
    const Nanoseconds target = later(clock_.now(), duration);
    while (!timers_.empty() && timers_.front().due <= target) {
        clock_.advanceTo(timers_.front().due);
        if (!settle()) {
            return false;
        }
    }
    clock_.advanceTo(target);
    return settle();
}

std::optional<Nanoseconds> MainThread::nextTimerDue() const {
    if (timers_.empty()) {
        return std::nullopt;
    }
    return timers_.front().due;
}

std::size_t MainThread::dueCount() const {
    const Nanoseconds now = clock_.now();
    auto due = std::count_if(timers_.begin(), timers_.end(),
                             [now](const Timer& timer) { return timer.due <= now; });
    return ready_.size() + static_cast<std::size_t>(due);
}

void MainThread::dropOwnedBy(Owner owner) {
    ready_.eraseIf([owner](const WorkItem& item) { return item.owner == owner; });
    std::erase_if(timers_, [owner](const Timer& timer) { return timer.item.owner == owner; });
}

}  // namespace skelvane::system
