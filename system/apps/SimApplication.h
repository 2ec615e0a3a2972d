#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "system/KeyEvent.h"

namespace skelvane::system {

// A running application of the session. The base records every key event it receives and does
// nothing else with it.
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

    // The events received since the previous call.
    std::vector<KeyEvent> takeUnchecked();
    const std::vector<KeyEvent>& received() const { return received_; }

  protected:
    virtual void act(const KeyEvent&) {}

  private:
    int pid_;
    std::optional<std::string> bundleIdentifier_;
    std::string name_;
    std::vector<KeyEvent> received_;
    std::size_t checked_ = 0;
};

}  // namespace skelvane::system
