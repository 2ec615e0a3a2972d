// NSTextAlignment: written from https://developer.apple.com/documentation/appkit/nstextalignment
// The raw values are the SDK's on macOS (the drift list compares them there).
#pragma once
#import <Foundation/Foundation.h>

// Right and center swap their values between the architectures: Apple's "NSTextAlignment.right"
// (documentation/appkit/nstextalignment/right) is 2 and "NSTextAlignment.center"
// (documentation/uikit/nstextalignment/center) is 1 for arm64, the other way round for x86_64.
typedef NS_ENUM(NSInteger, NSTextAlignment) {
    NSTextAlignmentLeft = 0,
#if defined(__arm64__) || defined(__aarch64__)
    NSTextAlignmentRight = 2,
    NSTextAlignmentCenter = 1,
#else
    NSTextAlignmentRight = 1,
    NSTextAlignmentCenter = 2,
#endif
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4,
};
