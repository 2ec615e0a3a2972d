#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "system/ChangeFeed.h"
#include "system/KeyEvent.h"

namespace skelvane::system {

// A running application of the session. The base records the key events it receives until a
// check takes them, and does nothing else with them.
class SimApplication {
  public:
    SimApplication(int pid, std::optional<std::string> bundleIdentifier, std::string name)
        : pid_(pid), bundleIdentifier_(std::move(bundleIdentifier)), name_(std::move(name)) {}
    virtual ~SimApplication() = default;
    SimApplication(const SimApplication&) = delete;
    SimApplication& operator=(const SimApplication&) = delete;

    int pid() const { return pid_; }
    const std::optional<std::string>& bundleIdentifier() const { return bundleIdentifier_; }
    const std::string& name() const { return name_; }

    void receive(const KeyEvent& event);
    // Where `receive` tells a live view that events arrived; none by default.
    void setChangeFeed(ChangeFeed* changes) { changes_ = changes; }

    // The record of unchecked events is bounded, so that a session that never checks runs in
    // flat memory: past this many, the oldest are dropped and counted.
    static constexpr std::size_t uncheckedLimit = std::size_t{1} << 16;

    // The events received since the previous call, oldest first; at most `uncheckedLimit`.
    std::vector<KeyEvent> takeUnchecked();
    // How many events since the previous `takeUnchecked` were dropped from the record unchecked.
    std::size_t droppedUnchecked() const { return dropped_; }

  protected:
    virtual void act(const KeyEvent&) {}

  private:
    ChangeFeed* changes_ = nullptr;
    int pid_;
    std::optional<std::string> bundleIdentifier_;
    std::string name_;
    // A ring once full: `oldest_` is where the next event overwrites the oldest one.
    std::vector<KeyEvent> unchecked_;
    std::size_t oldest_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace skelvane::system
