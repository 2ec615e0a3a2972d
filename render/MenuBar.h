#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <string_view>

#include "platform/ui/Presenter.h"
#include "render/Style.h"

namespace skelvane::render {

// The menu bar's height and its status items' width, in points.
inline constexpr double menuBarHeight = 24;
inline constexpr double statusItemWidth = 32;

// The menu bar's background over `bar`.
void paintMenuBar(QPainter& painter, const QRectF& bar);
// A status item showing `symbol` centred in `item`, highlighted while its menu is open.
void paintStatusItem(QPainter& painter, const QRectF& item, std::string_view symbol,
                     bool highlighted);

// A status item on its stretch of the menu bar, `statusItemWidth` by `menuBarHeight` points: what
// both the gallery and the desktop show of it.
QImage renderStatusItem(std::string_view symbol, bool highlighted, double pixelsPerPoint = scale);

// A strip of the menu bar holding the status item's icon, `pixelsPerPoint` pixels to the point.
QImage renderMenuBar(const platform::ui::StatusItemAppearance& item, bool highlighted = false,
                     double pixelsPerPoint = scale);

}  // namespace skelvane::render
