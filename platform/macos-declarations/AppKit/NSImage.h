// NSImage: written from https://developer.apple.com/documentation/appkit/nsimage
// (init(contentsOfFile:), init(systemSymbolName:accessibilityDescription:),
// withSymbolConfiguration(_:), size, isTemplate: declared by its accessors, since `template` is
// a keyword of Objective-C++) and NSImage.SymbolConfiguration
// (https://developer.apple.com/documentation/appkit/nsimage/symbolconfiguration:
// init(pointSize:weight:)).
#pragma once
#import <AppKit/NSFont.h>
#import <Foundation/Foundation.h>

@interface NSImageSymbolConfiguration : NSObject
+ (instancetype)configurationWithPointSize:(CGFloat)pointSize weight:(NSFontWeight)weight;
@end

@interface NSImage : NSObject
- (instancetype)initWithContentsOfFile:(NSString*)fileName;
+ (instancetype)imageWithSystemSymbolName:(NSString*)name
                 accessibilityDescription:(NSString*)description;
- (NSImage*)imageWithSymbolConfiguration:(NSImageSymbolConfiguration*)configuration;
@property NSSize size;
- (BOOL)isTemplate;
- (void)setTemplate:(BOOL)isTemplate;
@end
