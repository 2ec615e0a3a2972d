// Apple: "NSRunningApplication" (documentation/appkit/nsrunningapplication).
#pragma once

#include <Foundation/Foundation.h>
#include <sys/types.h>

@interface NSRunningApplication : NSObject
// Apple: "processIdentifier" (documentation/appkit/nsrunningapplication/processidentifier).
@property(readonly) pid_t processIdentifier;
// Apple: "bundleIdentifier" (documentation/appkit/nsrunningapplication/bundleidentifier): nil for
// an application without an Info.plist.
@property(readonly, copy) NSString* bundleIdentifier;
@end
