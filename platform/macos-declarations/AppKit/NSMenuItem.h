// NSMenuItem: written from https://developer.apple.com/documentation/appkit/nsmenuitem
// (init(title:action:keyEquivalent:), separator(), target, representedObject, isEnabled, state,
// image).
#pragma once
#import <AppKit/NSCell.h>
#import <Foundation/Foundation.h>

// Describes one menu entry, whose action selector is sent to its target when the user chooses it.
@class NSImage;

@interface NSMenuItem : NSObject
- (instancetype)initWithTitle:(NSString*)string
                       action:(SEL)selector
                keyEquivalent:(NSString*)charCode;
+ (NSMenuItem*)separatorItem;
// Weak, so something else must keep the target alive; with nil the action is looked up along the
// responder chain.
@property(weak) id target;
@property(strong) id representedObject;
// The owning menu can override this value while its autoenablesItems is YES.
@property(getter=isEnabled) BOOL enabled;
@property NSControlStateValue state;
@property(strong) NSImage* image;
@end
