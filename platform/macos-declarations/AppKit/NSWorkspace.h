// Apple: "NSWorkspace" (documentation/appkit/nsworkspace).
#pragma once

#include <AppKit/NSRunningApplication.h>
#include <Foundation/Foundation.h>

@interface NSWorkspace : NSObject
// Apple: "shared" (documentation/appkit/nsworkspace/shared).
@property(class, readonly, strong) NSWorkspace* sharedWorkspace;
// Apple: "notificationCenter" (documentation/appkit/nsworkspace/notificationcenter): the center
// the workspace's own notifications are posted to.
@property(readonly, strong) NSNotificationCenter* notificationCenter;
// Apple: "frontmostApplication" (documentation/appkit/nsworkspace/frontmostapplication): the
// application that receives key events.
@property(readonly, strong) NSRunningApplication* frontmostApplication;
// Apple: "open(_:)" (documentation/appkit/nsworkspace/open(_:)), the Objective-C method openURL:.
- (BOOL)openURL:(NSURL*)url;
@end

extern "C" {
// Apple: "didActivateApplicationNotification"
// (documentation/appkit/nsworkspace/didactivateapplicationnotification).
extern NSNotificationName const NSWorkspaceDidActivateApplicationNotification;
// Apple: "applicationUserInfoKey" (documentation/appkit/nsworkspace/applicationuserinfokey): the
// user-info key of the NSRunningApplication the notification is about.
extern NSString* const NSWorkspaceApplicationKey;
}
