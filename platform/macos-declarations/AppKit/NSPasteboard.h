// Apple: "NSPasteboard" (documentation/appkit/nspasteboard).
#pragma once

#include <Foundation/Foundation.h>

@interface NSPasteboard : NSObject
// Apple: "general" (documentation/appkit/nspasteboard/general).
@property(class, readonly, strong) NSPasteboard* generalPasteboard;
// Apple: "changeCount" (documentation/appkit/nspasteboard/changecount).
@property(readonly) NSInteger changeCount;
@end
