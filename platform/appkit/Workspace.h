#pragma once

#include <optional>

#include "platform/appkit/NotificationCenter.h"
#include "platform/appkit/RunningApplication.h"
#include "platform/foundation/Url.h"

namespace platform::appkit {

class Workspace {
  public:
    static Workspace& shared();

    // The application that receives key events, if any.
    std::optional<RunningApplication> frontmostApplication() const;

    NotificationCenter& notificationCenter();

    // Opens `url` with the system's default handler for its scheme; false when there is none.
    bool openURL(const foundation::URL& url);

  private:
    Workspace() = default;
    NotificationCenter center_;
};

}  // namespace platform::appkit
