#pragma once

#include <optional>
#include <string_view>

namespace platform::appkit {

// A running application as the workspace reports it. Cheap to copy; reading it allocates nothing.
class RunningApplication {
  public:
    RunningApplication(int processIdentifier, std::optional<std::string_view> bundleIdentifier)
        : processIdentifier_(processIdentifier), bundleIdentifier_(bundleIdentifier) {}

    int processIdentifier() const { return processIdentifier_; }

    // Absent for an application whose bundle has no identifier. The view stays valid while the
    // application runs.
    std::optional<std::string_view> bundleIdentifier() const { return bundleIdentifier_; }

  private:
    int processIdentifier_;
    std::optional<std::string_view> bundleIdentifier_;
};

}  // namespace platform::appkit
