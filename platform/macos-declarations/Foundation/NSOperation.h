// Apple: "OperationQueue" / NSOperationQueue (documentation/foundation/operationqueue).
#pragma once

#include <Foundation/NSObject.h>

@interface NSOperationQueue : NSObject
// Apple: "main" (documentation/foundation/operationqueue/main): runs on the main thread.
@property(class, readonly, strong) NSOperationQueue* mainQueue;
@end
