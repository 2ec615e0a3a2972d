#include "launch/LaunchManager.h"

#include <chrono>
#include <optional>
#include <string>

#include "platform/dispatch/MainQueue.h"
#include "platform/servicemanagement/AppService.h"
#include "platform/stdio/StandardOutput.h"

namespace skelvane {

namespace sm = platform::servicemanagement;
using namespace std::chrono_literals;

LaunchManager::LaunchManager(ConstructionKey) {
    refreshStatus();
}

void LaunchManager::refreshStatus() {
    isEnabled = sm::AppService::mainApp()->status() == sm::AppServiceStatus::enabled;
}

void LaunchManager::toggleLaunchAtLogin() {
    auto service = sm::AppService::mainApp();
    std::optional<sm::Error> error;
    const bool registering = service->status() != sm::AppServiceStatus::enabled;
    const bool succeeded = registering ? service->registerAndReturnError(error)
                                       : service->unregisterAndReturnError(error);
    if (!succeeded) {
        platform::stdio::printLine("Failed to toggle launch at login: " +
                                   (error ? error->localizedDescription() : std::string()));
        return;
    }
    // A registration that still needs the user's approval changes nothing the user can see;
    // Login Items is where they give it.
    if (registering && service->status() == sm::AppServiceStatus::requiresApproval) {
        sm::AppService::openSystemSettingsLoginItems();
    }
    platform::dispatch::mainQueue().asyncAfter(
        platform::dispatch::now() + 100ms, [self = shared_from_this()] { self->refreshStatus(); });
}

}  // namespace skelvane
