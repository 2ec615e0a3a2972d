#include "platform/servicemanagement/AppService.h"

#import <Foundation/Foundation.h>
#import <ServiceManagement/ServiceManagement.h>

namespace platform::servicemanagement {

static_assert(static_cast<NSInteger>(AppServiceStatus::notRegistered) ==
              SMAppServiceStatusNotRegistered);
static_assert(static_cast<NSInteger>(AppServiceStatus::enabled) == SMAppServiceStatusEnabled);
static_assert(static_cast<NSInteger>(AppServiceStatus::requiresApproval) ==
              SMAppServiceStatusRequiresApproval);
static_assert(static_cast<NSInteger>(AppServiceStatus::notFound) == SMAppServiceStatusNotFound);

namespace {

Error describe(NSError* error) {
    NSString* description = error != nil ? error.localizedDescription : nil;
    return Error(description != nil ? std::string(description.UTF8String)
                                    : std::string("the login item service gave no reason"));
}

}  // namespace

std::shared_ptr<AppService> AppService::mainApp() {
    // The service is asked afresh in every call, so this object holds nothing of it.
    return std::make_shared<AppService>(Token{});
}

AppServiceStatus AppService::status() const {
    @autoreleasepool {
        return static_cast<AppServiceStatus>(static_cast<int>(SMAppService.mainAppService.status));
    }
}

bool AppService::registerAndReturnError(std::optional<Error>& error) {
    @autoreleasepool {
        NSError* systemError = nil;
        if ([SMAppService.mainAppService registerAndReturnError:&systemError]) {
            return true;
        }
        error.emplace(describe(systemError));
        return false;
    }
}

bool AppService::unregisterAndReturnError(std::optional<Error>& error) {
    @autoreleasepool {
        NSError* systemError = nil;
        if ([SMAppService.mainAppService unregisterAndReturnError:&systemError]) {
            return true;
        }
        error.emplace(describe(systemError));
        return false;
    }
}

void AppService::openSystemSettingsLoginItems() {
    @autoreleasepool {
        [SMAppService openSystemSettingsLoginItems];
    }
}

}  // namespace platform::servicemanagement
