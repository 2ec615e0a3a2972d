#pragma once

#include <optional>

#include "platform/appkit/Image.h"

namespace platform::appkit {

// This process's application object.
class Application {
  public:
    static Application& shared();

    // Makes this application the active one, ahead of the one that was frontmost.
    void activateIgnoringOtherApps(bool flag);

    // The application's icon, read from its bundle; none when the bundle has no icon.
    std::optional<Image> applicationIconImage() const;

    // Quits the application.
    void terminate(const void* sender);

  private:
    Application() = default;
};

}  // namespace platform::appkit
