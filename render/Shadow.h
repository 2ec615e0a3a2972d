#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace skelvane::render {

// A soft shadow of `source` (premultiplied ARGB): its alpha, blurred by three box passes that
// together approximate a Gaussian of the given radius in pixels, tinted with `color`.
QImage shadowOf(const QImage& source, double radiusPixels, const QColor& color);

// A soft shadow under a rounded rectangle, drawn as rings of falling opacity.
void paintDropShadow(QPainter& p, const QRectF& r, double radius, double spread, int strength);

}  // namespace skelvane::render
