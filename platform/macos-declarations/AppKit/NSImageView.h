// NSImageView: written from https://developer.apple.com/documentation/appkit/nsimageview
// (init(image:), image, imageScaling, contentTintColor).
#pragma once
#import <AppKit/NSControl.h>
#import <AppKit/NSImage.h>

@class NSColor;

@interface NSImageView : NSControl
+ (instancetype)imageViewWithImage:(NSImage*)image;
@property(strong) NSImage* image;
@property NSImageScaling imageScaling;
@property(copy) NSColor* contentTintColor;
@end
