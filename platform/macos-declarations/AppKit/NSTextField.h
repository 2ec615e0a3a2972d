// NSTextField: written from https://developer.apple.com/documentation/appkit/nstextfield
// (init(labelWithString:), init(wrappingLabelWithString:), textColor, isSelectable,
// preferredMaxLayoutWidth).
#pragma once
#import <AppKit/NSControl.h>

// Shows static text through two label constructors, one for a single line and one that wraps.
@class NSColor;

@interface NSTextField : NSControl
+ (instancetype)labelWithString:(NSString*)stringValue;
+ (instancetype)wrappingLabelWithString:(NSString*)stringValue;
@property(copy) NSColor* textColor;
@property(getter=isSelectable) BOOL selectable;
// Gives Auto Layout the width at which a wrapping label breaks its lines when computing its
// intrinsic height.
@property CGFloat preferredMaxLayoutWidth;
@end
