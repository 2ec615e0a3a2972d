// NSTextAlignment: written from https://developer.apple.com/documentation/appkit/nstextalignment
// The raw values are the SDK's on macOS (the drift list compares them there).
#pragma once
#import <Foundation/Foundation.h>

typedef NS_ENUM(NSInteger, NSTextAlignment) {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentRight = 1,
    NSTextAlignmentCenter = 2,
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4,
};
