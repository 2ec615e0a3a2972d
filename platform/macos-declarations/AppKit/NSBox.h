// NSBox: written from https://developer.apple.com/documentation/appkit/nsbox (boxType) and
// NSBox.BoxType (https://developer.apple.com/documentation/appkit/nsbox/boxtype-swift.enum).
#pragma once
#import <AppKit/NSView.h>

typedef NS_ENUM(NSUInteger, NSBoxType) {
    NSBoxPrimary = 0,
    NSBoxSeparator = 2,
    NSBoxCustom = 4,
};

@interface NSBox : NSView
@property NSBoxType boxType;
@end
