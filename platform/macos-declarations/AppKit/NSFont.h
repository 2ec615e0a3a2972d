// NSFont: written from https://developer.apple.com/documentation/appkit/nsfont
// (systemFont(ofSize:weight:), monospacedSystemFont(ofSize:weight:),
// preferredFont(forTextStyle:options:), init(descriptor:size:), pointSize, fontDescriptor),
// NSFont.Weight (https://developer.apple.com/documentation/appkit/nsfont/weight: exported
// constants such as c:@NSFontWeightRegular) and NSFont.TextStyle
// (https://developer.apple.com/documentation/appkit/nsfont/textstyle: exported string constants
// such as c:@NSFontTextStyleBody).
#pragma once
#import <Foundation/Foundation.h>

// Builds system fonts from a size and weight or from a text style, and rebuilds a font from a
// descriptor. To change only the design, take a font's fontDescriptor, send it
// fontDescriptorWithDesign:, and pass the result to fontWithDescriptor:size:. The forward
// declaration is enough for the pointers here, but code that messages a descriptor needs
// NSFontDescriptor.h.
@class NSFontDescriptor;

typedef CGFloat NSFontWeight;
// The weights are exported variables, not enumerators, so their values are unknown at compile time
// and cannot be case labels. C linkage keeps the symbol names unmangled, as the framework exports
// them.
extern "C" const NSFontWeight NSFontWeightRegular;
extern "C" const NSFontWeight NSFontWeightMedium;
extern "C" const NSFontWeight NSFontWeightSemibold;
extern "C" const NSFontWeight NSFontWeightBold;

typedef NSString* NSFontTextStyle;
typedef NSString* NSFontTextStyleOptionKey;
extern "C" NSFontTextStyle const NSFontTextStyleLargeTitle;
extern "C" NSFontTextStyle const NSFontTextStyleTitle1;
extern "C" NSFontTextStyle const NSFontTextStyleTitle2;
extern "C" NSFontTextStyle const NSFontTextStyleTitle3;
extern "C" NSFontTextStyle const NSFontTextStyleHeadline;
extern "C" NSFontTextStyle const NSFontTextStyleSubheadline;
extern "C" NSFontTextStyle const NSFontTextStyleBody;
extern "C" NSFontTextStyle const NSFontTextStyleCallout;
extern "C" NSFontTextStyle const NSFontTextStyleFootnote;
extern "C" NSFontTextStyle const NSFontTextStyleCaption1;
extern "C" NSFontTextStyle const NSFontTextStyleCaption2;

@interface NSFont : NSObject
+ (NSFont*)systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
+ (NSFont*)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
+ (NSFont*)preferredFontForTextStyle:(NSFontTextStyle)style
                             options:(NSDictionary<NSFontTextStyleOptionKey, id>*)options;
+ (NSFont*)fontWithDescriptor:(NSFontDescriptor*)fontDescriptor size:(CGFloat)fontSize;
@property(readonly) CGFloat pointSize;
// Pass this together with pointSize to fontWithDescriptor:size: to keep the size unchanged.
@property(readonly, strong) NSFontDescriptor* fontDescriptor;
@end
