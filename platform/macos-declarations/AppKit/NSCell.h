// NSCell: written from https://developer.apple.com/documentation/appkit/nscell/cellsize(forbounds:)
// NSControl.StateValue (https://developer.apple.com/documentation/appkit/nscontrol/statevalue:
// NSControlStateValueOn is an exported constant,
// https://developer.apple.com/documentation/appkit/nscontrol/statevalue/on), NSControl.ControlSize
// (https://developer.apple.com/documentation/appkit/nscontrol/controlsize), NSControl.ImagePosition
// (https://developer.apple.com/documentation/appkit/nscontrol/imageposition), NSImageScaling
// (https://developer.apple.com/documentation/appkit/nsimagescaling).
#pragma once
#import <Foundation/Foundation.h>

typedef NSInteger NSControlStateValue;
extern "C" const NSControlStateValue NSControlStateValueOff;
extern "C" const NSControlStateValue NSControlStateValueOn;

typedef NS_ENUM(NSUInteger, NSControlSize) {
    NSControlSizeRegular = 0,
    NSControlSizeSmall = 1,
    NSControlSizeMini = 2,
    NSControlSizeLarge = 3,
};

typedef NS_ENUM(NSUInteger, NSCellImagePosition) {
    NSNoImage = 0,
    NSImageOnly = 1,
    NSImageLeft = 2,
    NSImageRight = 3,
    NSImageBelow = 4,
    NSImageAbove = 5,
    NSImageOverlaps = 6,
    NSImageLeading = 7,
    NSImageTrailing = 8,
};

typedef NS_ENUM(NSUInteger, NSImageScaling) {
    NSImageScaleProportionallyDown = 0,
    NSImageScaleAxesIndependently = 1,
    NSImageScaleNone = 2,
    NSImageScaleProportionallyUpOrDown = 3,
};

@interface NSCell : NSObject
- (NSSize)cellSizeForBounds:(NSRect)rect;
@end
