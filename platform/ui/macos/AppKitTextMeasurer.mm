#include "platform/ui/macos/AppKitTextMeasurer.h"

#include <cmath>

#import <AppKit/AppKit.h>

namespace platform::ui::macos {

namespace {

NSString* string(std::string_view text) {
    return [[NSString alloc] initWithBytes:text.data()
                                    length:text.size()
                                  encoding:NSUTF8StringEncoding];
}

NSFontTextStyle textStyle(TextStyle style) {
    switch (style) {
        case TextStyle::largeTitle:
            return NSFontTextStyleLargeTitle;
        case TextStyle::title:
            return NSFontTextStyleTitle1;
        case TextStyle::title2:
            return NSFontTextStyleTitle2;
        case TextStyle::title3:
            return NSFontTextStyleTitle3;
        case TextStyle::headline:
            return NSFontTextStyleHeadline;
        case TextStyle::body:
            return NSFontTextStyleBody;
        case TextStyle::callout:
            return NSFontTextStyleCallout;
        case TextStyle::subheadline:
            return NSFontTextStyleSubheadline;
        case TextStyle::footnote:
            return NSFontTextStyleFootnote;
        case TextStyle::caption:
            return NSFontTextStyleCaption1;
        case TextStyle::caption2:
            return NSFontTextStyleCaption2;
    }
    return NSFontTextStyleBody;
}

NSFontWeight weight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular:
            return NSFontWeightRegular;
        case FontWeight::medium:
            return NSFontWeightMedium;
        case FontWeight::semibold:
            return NSFontWeightSemibold;
        case FontWeight::bold:
            return NSFontWeightBold;
    }
    return NSFontWeightRegular;
}

// Wider than any screen: what "no limit" is to AppKit's text measurement.
constexpr CGFloat unlimited = 1.0e7;

}  // namespace

NSFont* appKitFont(const Font& font) {
    // A text style gives the size (and, alone, the style's own weight, e.g. the headline's);
    // a weight or a design of its own makes it the system font of that size.
    if (font.style && font.weight == FontWeight::regular &&
        font.design == FontDesign::defaultDesign) {
        return [NSFont preferredFontForTextStyle:textStyle(*font.style) options:@{}];
    }
    const CGFloat size =
        font.style ? [NSFont preferredFontForTextStyle:textStyle(*font.style) options:@{}].pointSize
                   : font.size;
    switch (font.design) {
        case FontDesign::monospaced:
            return [NSFont monospacedSystemFontOfSize:size weight:weight(font.weight)];
        case FontDesign::rounded:
        case FontDesign::serif: {
            NSFont* system = [NSFont systemFontOfSize:size weight:weight(font.weight)];
            NSFontDescriptor* designed = [system.fontDescriptor
                fontDescriptorWithDesign:font.design == FontDesign::rounded
                                             ? NSFontDescriptorSystemDesignRounded
                                             : NSFontDescriptorSystemDesignSerif];
            // No such design on this system: the plain system font.
            return designed != nil ? [NSFont fontWithDescriptor:designed size:size] : system;
        }
        case FontDesign::defaultDesign:
            break;
    }
    return [NSFont systemFontOfSize:size weight:weight(font.weight)];
}

NSColor* appKitColor(const Color& color) {
    switch (color.name) {
        case Color::Name::primary:
            return NSColor.labelColor;
        case Color::Name::secondary:
            return NSColor.secondaryLabelColor;
        case Color::Name::orange:
            return NSColor.systemOrangeColor;
        case Color::Name::green:
            return NSColor.systemGreenColor;
        case Color::Name::gray:
            return NSColor.systemGrayColor;
        case Color::Name::black:
            return NSColor.blackColor;
        case Color::Name::white:
            return NSColor.whiteColor;
        case Color::Name::accent:
            return NSColor.controlAccentColor;
        case Color::Name::custom:
            break;
    }
    return [NSColor colorWithSRGBRed:color.red
                               green:color.green
                                blue:color.blue
                               alpha:color.opacity];
}

NSImage* appKitSymbol(std::string_view name, const Font& font) {
    NSImage* symbol = [NSImage imageWithSystemSymbolName:string(name) accessibilityDescription:nil];
    if (symbol == nil) {
        return nil;
    }
    const NSFontWeight symbolWeight = weight(font.weight);
    return [symbol
        imageWithSymbolConfiguration:[NSImageSymbolConfiguration
                                         configurationWithPointSize:appKitFont(font).pointSize
                                                             weight:symbolWeight]];
}

NSImage* appKitImageFile(std::string_view file) {
    return [[NSImage alloc] initWithContentsOfFile:string(file)];
}

layout::Size AppKitTextMeasurer::measureText(std::string_view text, const Font& font,
                                             double maxWidth) const {
    // The label the presenter draws, asked what it needs: its own insets are counted.
    NSTextField* label = [NSTextField wrappingLabelWithString:string(text)];
    label.font = appKitFont(font);
    const CGFloat width = std::isfinite(maxWidth) ? maxWidth : unlimited;
    const NSSize size = [label.cell cellSizeForBounds:NSRect{{0, 0}, {width, unlimited}}];
    return {std::ceil(size.width), std::ceil(size.height)};
}

layout::Size AppKitTextMeasurer::symbolSize(std::string_view name, const Font& font) const {
    NSImage* symbol = appKitSymbol(name, font);
    if (symbol == nil) {
        return {};
    }
    return {symbol.size.width, symbol.size.height};
}

layout::Size AppKitTextMeasurer::imageSize(std::string_view file) const {
    NSImage* image = appKitImageFile(file);
    if (image == nil) {
        return {};
    }
    return {image.size.width, image.size.height};
}

}  // namespace platform::ui::macos
