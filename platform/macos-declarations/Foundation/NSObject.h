// Foundation's view of the root class.
#pragma once

#include <Foundation/NSObjCRuntime.h>
#include <objc/NSObject.h>

// Apple: "NSCopying" (documentation/foundation/nscopying).
@protocol NSCopying
@end
