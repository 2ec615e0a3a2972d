// Apple: "NSApplication" (documentation/appkit/nsapplication).
#pragma once

#include <AppKit/NSResponder.h>

@interface NSApplication : NSResponder
// Apple: "shared" (documentation/appkit/nsapplication/shared): creates the application object on
// first use.
@property(class, readonly, strong) __kindof NSApplication* sharedApplication;
// Apple: "run()" (documentation/appkit/nsapplication/run()): the main event loop.
- (void)run;
// Apple: "terminate(_:)" (documentation/appkit/nsapplication/terminate(_:)).
- (void)terminate:(id)sender;
// Apple: "activate()" (documentation/appkit/nsapplication/activate()), macOS 14 and later.
- (void)activate;
@end

// Apple: "NSApp" (documentation/appkit/nsapp): the shared application object.
extern "C" __kindof NSApplication* NSApp;
