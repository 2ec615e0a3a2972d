#include "platform/servicemanagement/AppService.h"

#include "system/LoginItemService.h"
#include "system/Services.h"

namespace platform::servicemanagement {

using skelvane::system::LoginItemService;
namespace services = skelvane::system::services;

std::shared_ptr<AppService> AppService::mainApp() {
    return std::make_shared<AppService>(Token{});
}

AppServiceStatus AppService::status() const {
    switch (services::loginItems().status) {
        case LoginItemService::Status::notRegistered:
            return AppServiceStatus::notRegistered;
        case LoginItemService::Status::enabled:
            return AppServiceStatus::enabled;
        case LoginItemService::Status::requiresApproval:
            return AppServiceStatus::requiresApproval;
        case LoginItemService::Status::notFound:
            return AppServiceStatus::notFound;
    }
    return AppServiceStatus::notFound;
}

bool AppService::registerAndReturnError(std::optional<Error>& error) {
    if (auto registered = services::loginItems().registerSkelvane(); !registered) {
        error.emplace(std::move(registered).error());
        return false;
    }
    return true;
}

bool AppService::unregisterAndReturnError(std::optional<Error>& error) {
    if (auto unregistered = services::loginItems().unregisterSkelvane(); !unregistered) {
        error.emplace(std::move(unregistered).error());
        return false;
    }
    return true;
}

void AppService::openSystemSettingsLoginItems() {
    services::openLoginItemsSettings();
}

}  // namespace platform::servicemanagement
