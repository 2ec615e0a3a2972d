// NSButton: written from https://developer.apple.com/documentation/appkit/nsbutton
// (init(title:target:action:), bezelStyle, isBordered, title, attributedTitle, image,
// imagePosition, keyEquivalent, state, bezelColor, contentTintColor) and NSButton.BezelStyle
// (https://developer.apple.com/documentation/appkit/nsbutton/bezelstyle-swift.enum: push is 1).
#pragma once
#import <AppKit/NSControl.h>

@class NSAttributedString;
@class NSColor;
@class NSImage;

typedef NS_ENUM(NSUInteger, NSBezelStyle) {
    NSBezelStyleAutomatic = 0,
    NSBezelStylePush = 1,
};

@interface NSButton : NSControl
+ (instancetype)buttonWithTitle:(NSString*)title target:(id)target action:(SEL)action;
@property NSBezelStyle bezelStyle;
@property(getter=isBordered) BOOL bordered;
@property(copy) NSString* title;
@property(copy) NSAttributedString* attributedTitle;
@property(strong) NSImage* image;
@property NSCellImagePosition imagePosition;
@property(copy) NSString* keyEquivalent;
@property NSControlStateValue state;
@property(copy) NSColor* bezelColor;
@property(copy) NSColor* contentTintColor;
@end
