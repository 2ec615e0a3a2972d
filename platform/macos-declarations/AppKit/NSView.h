// NSView: written from https://developer.apple.com/documentation/appkit/nsview
// (init(frame:), frame, subviews, addSubview(_:), isFlipped, setFrameSize(_:),
// frame(forAlignmentRect:), wantsLayer, shadow, window, toolTip) and
// https://developer.apple.com/documentation/appkit/nsuserinterfaceitemidentification/identifier
#pragma once
#import <AppKit/NSResponder.h>
#import <Foundation/Foundation.h>

// Forms the base of the view tree, in which each view positions its subviews in its own
// coordinates and reaches its window through a weak reference.
@class NSShadow;
@class NSWindow;

typedef NSString* NSUserInterfaceItemIdentifier;

@interface NSView : NSResponder
- (instancetype)initWithFrame:(NSRect)frameRect;
@property NSRect frame;
@property(copy) NSArray<__kindof NSView*>* subviews;
- (void)addSubview:(NSView*)view;
// Readonly, so a subclass changes it by overriding isFlipped; YES puts the origin at the top left
// with y growing downward.
@property(readonly, getter=isFlipped) BOOL flipped;
- (void)setFrameSize:(NSSize)newSize;
- (NSRect)frameForAlignmentRect:(NSRect)alignmentRect;
@property BOOL wantsLayer;
@property(copy) NSShadow* shadow;
// Nil until the view is part of a window's view tree.
@property(readonly, weak) NSWindow* window;
@property(copy) NSString* toolTip;
@property(copy) NSUserInterfaceItemIdentifier identifier;
@end
