// NSStatusBar: written from https://developer.apple.com/documentation/appkit/nsstatusbar
// (system, statusItem(withLength:), removeStatusItem(_:)) and
// https://developer.apple.com/documentation/appkit/nsstatusitem/variablelength (an exported
// constant, c:@NSVariableStatusItemLength).
#pragma once
#import <AppKit/NSStatusItem.h>
#import <Foundation/Foundation.h>

extern "C" const CGFloat NSVariableStatusItemLength;

@interface NSStatusBar : NSObject
@property(class, readonly, strong) NSStatusBar* systemStatusBar;
- (NSStatusItem*)statusItemWithLength:(CGFloat)length;
- (void)removeStatusItem:(NSStatusItem*)item;
@end
