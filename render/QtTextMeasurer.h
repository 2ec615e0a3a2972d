#pragma once

#include <QImage>
#include <string_view>

#include "platform/ui/layout/Layout.h"

namespace skelvane::render {

// Both measuring and painting break lines with these flags.
inline constexpr int wrapFlags = Qt::TextWordWrap;

// A 1x1 picture at the renderer's density, for font metrics that match what is painted.
QImage& measuringSurface();

// Measures with the fonts the painter draws with, so that laid-out frames hold their text.
class QtTextMeasurer : public platform::ui::layout::TextMeasurer {
  public:
    platform::ui::layout::Size measureText(std::string_view text, const platform::ui::Font& font,
                                           double maxWidth) const override;
    platform::ui::layout::Size symbolSize(std::string_view name,
                                          const platform::ui::Font& font) const override;
    platform::ui::layout::Size imageSize(std::string_view file) const override;
};

}  // namespace skelvane::render
