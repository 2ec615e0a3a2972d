// NSColor: written from https://developer.apple.com/documentation/appkit/nscolor
// (labelColor, secondaryLabelColor, systemOrange, systemGreen, systemGray, black, white,
// controlAccentColor, linkColor, init(srgbRed:green:blue:alpha:)).
#pragma once
#import <Foundation/Foundation.h>

@interface NSColor : NSObject
@property(class, strong, readonly) NSColor* labelColor;
@property(class, strong, readonly) NSColor* secondaryLabelColor;
@property(class, strong, readonly) NSColor* systemOrangeColor;
@property(class, strong, readonly) NSColor* systemGreenColor;
@property(class, strong, readonly) NSColor* systemGrayColor;
@property(class, strong, readonly) NSColor* blackColor;
@property(class, strong, readonly) NSColor* whiteColor;
@property(class, strong, readonly) NSColor* controlAccentColor;
@property(class, strong, readonly) NSColor* linkColor;
+ (NSColor*)colorWithSRGBRed:(CGFloat)red
                       green:(CGFloat)green
                        blue:(CGFloat)blue
                       alpha:(CGFloat)alpha;
@end
