#include "render/QtTextMeasurer.h"

#include <QFontMetricsF>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "render/Style.h"

namespace skelvane::render {

namespace ui = platform::ui;
namespace layout = platform::ui::layout;

QImage& measuringSurface() {
    static QImage image = [] {
        QImage made(1, 1, QImage::Format_ARGB32_Premultiplied);
        made.setDotsPerMeterX(dotsPerMeter);
        made.setDotsPerMeterY(dotsPerMeter);
        return made;
    }();
    return image;
}

layout::Size QtTextMeasurer::measureText(std::string_view text, const ui::Font& font,
                                         double maxWidth) const {
    const QFontMetricsF metrics(textFont(font), &measuringSurface());
    const double width = std::isinf(maxWidth) ? 1e6 : maxWidth;
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, 1e6), wrapFlags | Qt::AlignLeft,
                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return {std::ceil(bounds.width() * 2) / 2, std::max(bounds.height(), metrics.height())};
}

layout::Size QtTextMeasurer::symbolSize(std::string_view /*name*/, const ui::Font& font) const {
    const double points = pointSize(font);
    return {points, points};
}

layout::Size QtTextMeasurer::imageSize(std::string_view file) const {
    QSvgRenderer svg(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
    if (!svg.isValid()) {
        return {0, 0};
    }
    const QSizeF size = svg.defaultSize();
    return {size.width(), size.height()};
}

}  // namespace skelvane::render
