// Apple: "SMAppService" (documentation/servicemanagement/smappservice).
#pragma once

#include <Foundation/Foundation.h>

// Apple: "SMAppService.Status" (documentation/servicemanagement/smappservice/status-swift.enum):
// an enumeration of NSInteger.
enum SMAppServiceStatus : NSInteger {
    // Apple: ".../status-swift.enum/notregistered": 0.
    SMAppServiceStatusNotRegistered = 0,
    // Apple: ".../status-swift.enum/enabled": 1.
    SMAppServiceStatusEnabled = 1,
    // Apple: ".../status-swift.enum/requiresapproval": 2.
    SMAppServiceStatusRequiresApproval = 2,
    // Apple: ".../status-swift.enum/notfound": 3.
    SMAppServiceStatusNotFound = 3,
};

@interface SMAppService : NSObject
// Apple: "mainApp" (documentation/servicemanagement/smappservice/mainapp): the service of the
// application itself, a login item.
@property(class, readonly) SMAppService* mainAppService;
// Apple: "status" (documentation/servicemanagement/smappservice/status-swift.property).
@property(readonly) SMAppServiceStatus status;
// Apple: "register()" (documentation/servicemanagement/smappservice/register()), the
// Objective-C method registerAndReturnError:.
- (BOOL)registerAndReturnError:(NSError**)error;
// Apple: "unregister()" (documentation/servicemanagement/smappservice/unregister()), the
// Objective-C method unregisterAndReturnError:.
- (BOOL)unregisterAndReturnError:(NSError**)error;
// Apple: "openSystemSettingsLoginItems()"
// (documentation/servicemanagement/smappservice/opensystemsettingsloginitems()): opens System
// Settings at Login Items.
+ (void)openSystemSettingsLoginItems;
@end
