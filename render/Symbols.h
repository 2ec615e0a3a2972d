#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <string_view>

namespace skelvane::render {

// Whether `name` is one of the system symbols the renderer can draw.
bool knowsSymbol(std::string_view name);

// Paints the system symbol `name` into `box` (in the painter's coordinates); a badge's glyph is
// cut out of it in `background`. Paints nothing for a symbol the renderer does not know.
void paintSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color,
                 const QColor& background);

}  // namespace skelvane::render
