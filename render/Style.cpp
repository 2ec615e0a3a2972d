#include "render/Style.h"

#include <algorithm>
#include <cmath>

namespace skelvane::render {

namespace ui = platform::ui;

namespace {

QFont::Weight qtWeight(ui::FontWeight weight) {
    switch (weight) {
        case ui::FontWeight::regular:
            return QFont::Normal;
        case ui::FontWeight::medium:
            return QFont::Medium;
        case ui::FontWeight::semibold:
            return QFont::DemiBold;
        case ui::FontWeight::bold:
            return QFont::Bold;
    }
    return QFont::Normal;
}

}  // namespace

double pointSize(const ui::Font& font) {
    if (!font.style) {
        return font.size;
    }
    switch (*font.style) {
        case ui::TextStyle::largeTitle:
            return 26;
        case ui::TextStyle::title:
            return 22;
        case ui::TextStyle::title2:
            return 17;
        case ui::TextStyle::title3:
            return 15;
        case ui::TextStyle::headline:
        case ui::TextStyle::body:
            return 13;
        case ui::TextStyle::callout:
            return 12;
        case ui::TextStyle::subheadline:
            return 11;
        case ui::TextStyle::footnote:
        case ui::TextStyle::caption:
        case ui::TextStyle::caption2:
            return 10;
    }
    return 13;
}

QFont textFont(const ui::Font& font) {
    QFont f(textFamily);
    f.setPointSizeF(pointSize(font));
    ui::FontWeight weight = font.weight;
    if (font.style == ui::TextStyle::headline && weight == ui::FontWeight::regular) {
        weight = ui::FontWeight::bold;
    }
    f.setWeight(qtWeight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QFont widgetFont(const ui::Font& font) {
    QFont f = textFont(font);
    f.setPixelSize(static_cast<int>(std::lround(pointSize(font))));
    return f;
}

QFont glyphFont(double points) {
    QFont f(symbolFamily);
    f.setPointSizeF(points * glyphOversize);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor qtColor(const ui::Color& color) {
    using Name = ui::Color::Name;
    switch (color.name) {
        case Name::primary:
            return {0, 0, 0, 217};
        case Name::secondary:
            return {0, 0, 0, 128};
        case Name::orange:
            return {255, 149, 0};
        case Name::green:
            return {40, 205, 65};
        case Name::gray:
            return {142, 142, 147};
        case Name::black:
            return {0, 0, 0};
        case Name::white:
            return {255, 255, 255};
        case Name::accent:
            return {0, 122, 255};
        case Name::custom:
            break;
    }
    // Linear sRGB to the encoded values the painter works in.
    const auto encode = [](double linear) {
        const double c =
            linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
    };
    return {encode(color.red), encode(color.green), encode(color.blue),
            static_cast<int>(std::lround(std::clamp(color.opacity, 0.0, 1.0) * 255))};
}

QImage newImage(double widthPoints, double heightPoints, double pixelsPerPoint) {
    QImage image(static_cast<int>(std::ceil(widthPoints * pixelsPerPoint)),
                 static_cast<int>(std::ceil(heightPoints * pixelsPerPoint)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

void beginPainting(QPainter& painter, double pixelsPerPoint) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
}

}  // namespace skelvane::render
