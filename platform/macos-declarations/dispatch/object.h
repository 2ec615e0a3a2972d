// Apple: "Dispatch Objects" (documentation/dispatch/dispatch-objects): with Objective-C and ARC,
// dispatch objects are Objective-C objects that ARC retains and releases.
#pragma once

#include <objc/NSObject.h>

// Apple: "OS_dispatch_object" (documentation/dispatch/os_dispatch_object).
@protocol OS_dispatch_object <NSObject>
@end
