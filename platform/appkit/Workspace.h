#pragma once

#include <optional>

#include "platform/appkit/NotificationCenter.h"
#include "platform/appkit/RunningApplication.h"

namespace platform::appkit {

class Workspace {
  public:
    static Workspace& shared();

    // The application that receives key events, if any.
    std::optional<RunningApplication> frontmostApplication() const;

    NotificationCenter& notificationCenter();

  private:
    Workspace() = default;
    NotificationCenter center_;
};

}  // namespace platform::appkit
