#include "system/SkelvaneProcess.h"

namespace skelvane::system {

SkelvaneProcess::~SkelvaneProcess() {
    if (launched_ && !ended_) {
        end();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SkelvaneProcess::launch(Entry entry) {
    launched_ = true;
    thread_ = std::thread([this, entry = std::move(entry)] {
        int status = entry();
        std::lock_guard lock(mutex_);
        exitStatus_ = status;
        idle_ = true;
        ended_ = true;
        changed_.notify_all();
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return idle_; });
}

void SkelvaneProcess::waitInRunLoop() {
    std::unique_lock lock(mutex_);
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return ending_; });
}

void SkelvaneProcess::end() {
    {
        std::lock_guard lock(mutex_);
        if (ended_) {
            return;
        }
        ending_ = true;
        idle_ = false;
        changed_.notify_all();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
}

}  // namespace skelvane::system
