#pragma once

#include <optional>
#include <string_view>

namespace platform::appkit {

// A running application as the workspace reports it. Cheap to copy; reading it allocates nothing.
class RunningApplication {
  public:
    // Keeps a copy of the identifier in a table of this process's that is never emptied (one
    // entry per distinct identifier, so it grows only with the applications seen), unless the
    // table already holds it.
    RunningApplication(int processIdentifier, std::optional<std::string_view> bundleIdentifier);

    int processIdentifier() const { return processIdentifier_; }

    // Absent for an application whose bundle has no identifier. The view stays valid for the life
    // of the process, whatever becomes of the application or of this value.
    std::optional<std::string_view> bundleIdentifier() const { return bundleIdentifier_; }

  private:
    int processIdentifier_;
    std::optional<std::string_view> bundleIdentifier_;
};

}  // namespace platform::appkit
