// NSControl: written from https://developer.apple.com/documentation/appkit/nscontrol
// (target, action, isEnabled, font, alignment, controlSize, cell).
#pragma once
#import <AppKit/NSCell.h>
#import <AppKit/NSText.h>
#import <AppKit/NSView.h>

@class NSFont;

@interface NSControl : NSView
@property(weak) id target;
@property SEL action;
@property(getter=isEnabled) BOOL enabled;
@property(strong) NSFont* font;
@property NSTextAlignment alignment;
@property NSControlSize controlSize;
@property(strong) __kindof NSCell* cell;
@end
