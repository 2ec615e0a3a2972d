#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "platform/ui/Presenter.h"
#include "platform/ui/layout/Layout.h"

// The one style source of every picture: the gallery's and the desktop's. Sizes are in points;
// pictures are drawn at `scale` pixels per point.
namespace skelvane::render {

// Pixels per point in every picture.
inline constexpr double scale = 2;

// 72 dots per inch: one point is one pixel before the painter's scale.
inline constexpr int dotsPerMeter = 2835;

inline constexpr const char* textFamily = "Inter";
inline constexpr const char* symbolFamily = "Material Icons";

// Material glyphs keep a sixth of their square as margin; drawn this much larger, their ink
// spans the symbol's point size as a system symbol's does.
inline constexpr double glyphOversize = 1.2;

// The point size of a font: its text style's size on macOS, or its own.
double pointSize(const platform::ui::Font& font);

// The text face for `font`, sized in points (a headline is bold).
QFont textFont(const platform::ui::Font& font);
// The same face for a widget of the desktop, which shows one point as one pixel: sized in pixels,
// since a widget's point would follow the display's density instead.
QFont widgetFont(const platform::ui::Font& font);
// The symbol face for a symbol `points` large.
QFont glyphFont(double points);

QColor qtColor(const platform::ui::Color& color);

inline const QColor windowBackground(236, 236, 236);
inline const QColor separatorColor(0, 0, 0, 26);
inline const QColor primaryText(0, 0, 0, 217);

inline QRectF qt(const platform::ui::layout::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// A transparent picture `widthPoints` by `heightPoints`, `pixelsPerPoint` pixels to the point.
QImage newImage(double widthPoints, double heightPoints, double pixelsPerPoint = scale);
// Antialiased, in points.
void beginPainting(QPainter& painter, double pixelsPerPoint = scale);

}  // namespace skelvane::render
