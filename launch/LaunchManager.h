#pragma once

#include <memory>

#include "platform/observation/ObservableObject.h"
#include "platform/observation/Published.h"
#include "platform/observation/SharedInstance.h"

namespace skelvane {

// Whether Skelvane is registered to start at login, and the switch for it. The system's
// registration is the only truth: it is read at start and again after every successful change.
// Confined to the main thread; one instance, `shared()`, never released.
class LaunchManager final : public platform::observation::ObservableObject,
                            public std::enable_shared_from_this<LaunchManager>,
                            public platform::observation::SharedInstance<LaunchManager> {
  public:
    // True only while the system reports the service as enabled.
    platform::observation::Published<bool> isEnabled{*this, "isEnabled", false};

    // Registers when the live status is anything but enabled, unregisters when it is enabled.
    // On success the status is read again 0.1 s later; on failure one line is printed.
    void toggleLaunchAtLogin();

    void refreshStatus();

    explicit LaunchManager(ConstructionKey);
    LaunchManager(const LaunchManager&) = delete;
    LaunchManager& operator=(const LaunchManager&) = delete;
};

}  // namespace skelvane
