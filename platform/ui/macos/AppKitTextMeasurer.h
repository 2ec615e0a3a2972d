#pragma once

#include <string_view>

#include "platform/ui/Style.h"
#include "platform/ui/layout/Layout.h"

#ifdef __OBJC__
@class NSColor;
@class NSFont;
@class NSImage;
#endif

namespace platform::ui::macos {

// Measures as AppKit draws: a text as a wrapping label in its font needs, a symbol at the font's
// point size, an image file at its own size. Main thread only, as AppKit is.
class AppKitTextMeasurer final : public layout::TextMeasurer {
  public:
    layout::Size measureText(std::string_view text, const Font& font,
                             double maxWidth) const override;
    layout::Size symbolSize(std::string_view name, const Font& font) const override;
    layout::Size imageSize(std::string_view file) const override;
};

#ifdef __OBJC__
// What the presenter draws with, so that it draws what was measured.
NSFont* appKitFont(const Font& font);
NSColor* appKitColor(const Color& color);
// A system symbol at `font`'s size and weight; nil for a name the system does not know.
NSImage* appKitSymbol(std::string_view name, const Font& font);
// The image of a file; nil when it cannot be read.
NSImage* appKitImageFile(std::string_view file);
#endif

}  // namespace platform::ui::macos
