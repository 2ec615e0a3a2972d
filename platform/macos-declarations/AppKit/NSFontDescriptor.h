// NSFontDescriptor: written from https://developer.apple.com/documentation/appkit/nsfontdescriptor
// (withDesign(_:)) and NSFontDescriptor.SystemDesign
// (https://developer.apple.com/documentation/appkit/nsfontdescriptor/systemdesign: exported
// string constants such as c:@NSFontDescriptorSystemDesignRounded).
#pragma once
#import <Foundation/Foundation.h>

typedef NSString* NSFontDescriptorSystemDesign;
extern "C" NSFontDescriptorSystemDesign const NSFontDescriptorSystemDesignRounded;
extern "C" NSFontDescriptorSystemDesign const NSFontDescriptorSystemDesignSerif;

@interface NSFontDescriptor : NSObject
- (NSFontDescriptor*)fontDescriptorWithDesign:(NSFontDescriptorSystemDesign)design;
@end
