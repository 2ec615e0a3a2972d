#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/ChangeFeed.h"
#include "system/MainThread.h"
#include "system/apps/SimApplication.h"

namespace skelvane::system {

// The running applications of the session, which one is frontmost, and the workspace's
// activation announcements.
class Applications {
  public:
    explicit Applications(MainThread& mainThread, ChangeFeed* changes = nullptr)
        : mainThread_(mainThread), changes_(changes) {}

    // Registers an application the session made; returns it.
    SimApplication& add(std::unique_ptr<SimApplication> application);
    // A plain application that records what it receives, started when first named.
    SimApplication& ensureRunning(std::string_view bundleIdentifier);
    // The running application without a bundle identifier, started when first asked for.
    SimApplication& nameless();
    SimApplication* find(std::string_view bundleIdentifier) const;
    SimApplication* findByPid(int pid) const;
    void remove(int pid);
    int nextPid() { return nextPid_++; }

    SimApplication* frontmost() const { return frontmost_; }
    // Changes the frontmost application without any announcement.
    void setFrontmost(SimApplication* application) {
        frontmost_ = application;
        raise();
    }
    // Makes `application` frontmost and, when that changed anything, queues the workspace's
    // activation announcement. Returns whether it changed anything.
    bool activate(SimApplication* application);

    // The workspace notification center's observers of the activation notification.
    void addActivationObserver(const void* observer, std::function<void()> block);
    void removeActivationObservers() { activationObservers_.clear(); }

    // The frontmost application as Skelvane's workspace object knows it. The process learns of
    // every change on its main thread, in a piece of work queued when the change happens and
    // ahead of the activation's notifications; until that has run it still reports the previous
    // application. Known from the process's start, which takes what is frontmost then, to its end.
    void startKnownFrontmost();
    void endKnownFrontmost() { knowing_ = false; }
    SimApplication* knownFrontmost() const;

  private:
    void raise() const {
        if (changes_ != nullptr) {
            changes_->raise(ChangeFeed::frontmost);
        }
    }

    struct Observer {
        const void* observer;
        std::function<void()> block;
    };

    MainThread& mainThread_;
    ChangeFeed* changes_;
    std::vector<std::unique_ptr<SimApplication>> running_;
    SimApplication* frontmost_ = nullptr;
    SimApplication* nameless_ = nullptr;
    std::vector<Observer> activationObservers_;
    bool knowing_ = false;
    std::optional<int> knownFrontmostPid_;
    int nextPid_ = 100;
};

}  // namespace skelvane::system
