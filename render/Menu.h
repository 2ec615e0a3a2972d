#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/ui/Presenter.h"
#include "render/Style.h"

namespace skelvane::render {

// Where a pull-down menu's parts go, in points, in a picture that leaves room for its shadow.
struct MenuLayout {
    QSizeF picture;            // the whole picture, shadow included
    QRectF frame;              // the menu's rounded body
    std::vector<QRectF> rows;  // one per entry, separators included, full width of the body
};

MenuLayout layOutMenu(const std::vector<platform::ui::MenuItem>& menu);

// Paints the menu laid out by `layout` with its shadow; the entry `highlighted` (an enabled one)
// as the pointer or the keyboard has chosen it.
void paintMenu(QPainter& painter, const MenuLayout& layout,
               const std::vector<platform::ui::MenuItem>& menu,
               std::optional<std::size_t> highlighted = std::nullopt);

// The status item's pull-down menu, `pixelsPerPoint` pixels to the point.
QImage renderMenu(const std::vector<platform::ui::MenuItem>& menu,
                  std::optional<std::size_t> highlighted = std::nullopt,
                  double pixelsPerPoint = scale);

}  // namespace skelvane::render
