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

LaunchManager& LaunchManager::shared() {
    // Initialised once under the language's guard, even when first reached from several threads.
    // The owner is never destroyed; the static pointer keeps it reachable for leak checkers.
    static std::shared_ptr<LaunchManager>* const owner =
        new std::shared_ptr<LaunchManager>(std::make_shared<LaunchManager>(ConstructionKey{}));
    return **owner;
}

LaunchManager::LaunchManager(ConstructionKey) {
    isEnabled = sm::AppService::mainApp()->status() == sm::AppServiceStatus::enabled;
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
