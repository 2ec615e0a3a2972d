#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/quartz/Event.h"
#include "system/apps/ReceivedEvent.h"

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

    void receive(const platform::quartz::Event& event);

    // The events received since the previous call.
    std::vector<ReceivedEvent> takeUnchecked();
    const std::vector<ReceivedEvent>& received() const { return received_; }

  protected:
    virtual void act(const platform::quartz::Event&) {}

  private:
    int pid_;
    std::optional<std::string> bundleIdentifier_;
    std::string name_;
    std::vector<ReceivedEvent> received_;
    std::size_t checked_ = 0;
};

}  // namespace skelvane::system
