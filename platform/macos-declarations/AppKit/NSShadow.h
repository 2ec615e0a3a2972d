// NSShadow: written from https://developer.apple.com/documentation/appkit/nsshadow
// (shadowColor, shadowOffset, shadowBlurRadius).
#pragma once
#import <Foundation/Foundation.h>

@class NSColor;

@interface NSShadow : NSObject
@property(copy) NSColor* shadowColor;
@property NSSize shadowOffset;
@property CGFloat shadowBlurRadius;
@end
