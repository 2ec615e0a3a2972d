#include "system/Applications.h"

#include <algorithm>

namespace skelvane::system {

SimApplication& Applications::add(std::unique_ptr<SimApplication> application) {
    application->setChangeFeed(changes_);
    running_.push_back(std::move(application));
    return *running_.back();
}

SimApplication& Applications::ensureRunning(std::string_view bundleIdentifier) {
    if (auto* found = find(bundleIdentifier)) {
        return *found;
    }
    std::string name(bundleIdentifier.substr(bundleIdentifier.rfind('.') + 1));
    return add(std::make_unique<SimApplication>(nextPid(), std::string(bundleIdentifier), name));
}

SimApplication& Applications::nameless() {
    if (nameless_ == nullptr) {
        nameless_ = &add(std::make_unique<SimApplication>(nextPid(), std::nullopt, "nameless"));
    }
    return *nameless_;
}

SimApplication* Applications::find(std::string_view bundleIdentifier) const {
    for (const auto& application : running_) {
        if (application->bundleIdentifier() &&
            *application->bundleIdentifier() == bundleIdentifier) {
            return application.get();
        }
    }
    return nullptr;
}

SimApplication* Applications::findByPid(int pid) const {
    for (const auto& application : running_) {
        if (application->pid() == pid) {
            return application.get();
        }
    }
    return nullptr;
}

void Applications::remove(int pid) {
    if (frontmost_ != nullptr && frontmost_->pid() == pid) {
        frontmost_ = nullptr;
        raise();
    }
    if (nameless_ != nullptr && nameless_->pid() == pid) {
        nameless_ = nullptr;
    }
    std::erase_if(running_, [pid](const auto& application) { return application->pid() == pid; });
}

bool Applications::activate(SimApplication* application) {
    if (application == frontmost_) {
        return false;
    }
    frontmost_ = application;
    raise();
    if (knowing_) {
        const std::optional<int> pid =
            application ? std::optional<int>(application->pid()) : std::nullopt;
        mainThread_.enqueue(
            WorkItem{WorkKind::notification, Owner::skelvane,
                     "Skelvane's workspace learns that " +
                         (application ? application->name() : std::string("no application")) +
                         " is frontmost",
                     [this, pid] { knownFrontmostPid_ = pid; }});
    }
    if (application == nullptr) {
        // Nothing became active, so there is nothing to announce.
        return true;
    }
    for (const auto& observer : activationObservers_) {
        mainThread_.enqueue(WorkItem{WorkKind::notification, Owner::skelvane,
                                     "notify: " + application->name() + " became active",
                                     observer.block});
    }
    return true;
}

void Applications::startKnownFrontmost() {
    knowing_ = true;
    knownFrontmostPid_ = frontmost_ ? std::optional<int>(frontmost_->pid()) : std::nullopt;
}

SimApplication* Applications::knownFrontmost() const {
    return knowing_ && knownFrontmostPid_ ? findByPid(*knownFrontmostPid_) : nullptr;
}

void Applications::addActivationObserver(const void* observer, std::function<void()> block) {
    activationObservers_.push_back(Observer{observer, std::move(block)});
}

}  // namespace skelvane::system
