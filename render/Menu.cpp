/*
 * Measures and paints a pull-down menu. layOutMenu fixes the size of the picture, the body and the
 * rows from the titles' widths; paintMenu then draws into those rectangles, and renderMenu runs
 * both on a fresh image. Rows and entries are matched by index, so paintMenu needs the layout made
 * from the same menu.
 */
#include "render/Menu.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "render/QtTextMeasurer.h"
#include "render/Shadow.h"
#include "render/Symbols.h"
#include "render/Toolkit.h"

namespace skelvane::render {

namespace ui = platform::ui;

namespace {
constexpr double menuRowHeight = 22;
constexpr double menuSeparatorHeight = 11;
constexpr double menuInset = 5;     // top and bottom of the menu, and the highlight's inset
constexpr double menuSymbolX = 14;  // the symbol column
constexpr double menuSymbolSize = 14;
constexpr double menuTextGap = 8;  // symbol column to title
constexpr double menuTrailing = 24;
constexpr double menuMinWidth = 180;
constexpr double menuMargin = 16;  // room for the shadow
const QColor menuBackground(246, 246, 246);

// Used for measuring and for painting alike; with two different fonts the titles might not fit the
// width found for them.
QFont menuFont() {
    return textFont(ui::Font::textStyle(ui::TextStyle::body));
}
}  // namespace

// Two rows and a separator give a height of 10 + 44 + 11 = 65. A title 150 wide needs 36 + 150 +
// 24 = 210, and narrower menus stop at 180. An empty menu keeps that width and a height of 10.
MenuLayout layOutMenu(const std::vector<ui::MenuItem>& menu) {
    (void)ensureToolkit();
    const QFontMetricsF metrics(menuFont(), &measuringSurface());
    const double titleX = menuSymbolX + menuSymbolSize + menuTextGap;
    double width = menuMinWidth;
    double height = 2 * menuInset;
    for (const auto& entry : menu) {
        height += entry.separator ? menuSeparatorHeight : menuRowHeight;
        if (!entry.separator) {
            width = std::max(
                width, titleX + metrics.horizontalAdvance(QString::fromStdString(entry.title)) +
                           menuTrailing);
        }
    }
    width = std::ceil(width);
    const double m = menuMargin;
    MenuLayout layout;
    layout.frame = QRectF(m, m / 2, width, height);
    // The body has 16 points free at the sides and below but 8 above, which makes 24 in height: a
    // 180 by 65 body sits in a 212 by 89 picture.
    layout.picture = QSizeF(width + 2 * m, height + m * 1.5);
    double y = layout.frame.y() + menuInset;
    // Separators get a row too, which keeps the indices equal to those of `menu`.
    for (const auto& entry : menu) {
        const double rowHeight = entry.separator ? menuSeparatorHeight : menuRowHeight;
        layout.rows.emplace_back(layout.frame.x(), y, layout.frame.width(), rowHeight);
        y += rowHeight;
    }
    return layout;
}

void paintMenu(QPainter& p, const MenuLayout& layout, const std::vector<ui::MenuItem>& menu,
               std::optional<std::size_t> highlighted) {
    const QRectF& frame = layout.frame;
    const QFont font = menuFont();
    const double titleX = menuSymbolX + menuSymbolSize + menuTextGap;
    paintDropShadow(p, frame, 6, 12, 26);
    p.setPen(QPen(QColor(0, 0, 0, 50), 0.5));
    p.setBrush(menuBackground);
    p.drawRoundedRect(frame, 6, 6);

    for (std::size_t i = 0; i < menu.size() && i < layout.rows.size(); ++i) {
        const auto& entry = menu[i];
        const QRectF& row = layout.rows[i];
        const double y = row.y();
        if (entry.separator) {
            p.fillRect(
                QRectF(frame.x() + 10, y + menuSeparatorHeight / 2 - 0.5, frame.width() - 20, 1),
                separatorColor);
            continue;
        }
        // An empty optional equals no index, and a disabled entry is not lit even when chosen.
        const bool lit = highlighted == i && entry.enabled;
        // Follows the highlight, because paintSymbol is given the colour behind the symbol.
        QColor background = menuBackground;
        if (lit) {
            background = QColor(0, 122, 255);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(background);
            p.drawRoundedRect(row.adjusted(menuInset, 0, -menuInset, 0), 4, 4);
            p.restore();
        }
        const QColor color = lit             ? QColor(255, 255, 255)
                             : entry.enabled ? QColor(0, 0, 0, 217)
                                             : QColor(0, 0, 0, 64);
        if (entry.symbol) {
            paintSymbol(p, *entry.symbol,
                        QRectF(frame.x() + menuSymbolX, y + (menuRowHeight - menuSymbolSize) / 2,
                               menuSymbolSize, menuSymbolSize),
                        color, background);
        }
        p.setFont(font);
        p.setPen(color);
        // Starts at the same x whether or not the entry has a symbol, so the titles line up.
        p.drawText(QRectF(frame.x() + titleX, y, frame.width() - titleX, menuRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(entry.title));
    }
}

QImage renderMenu(const std::vector<ui::MenuItem>& menu, std::optional<std::size_t> highlighted,
                  double pixelsPerPoint) {
    const MenuLayout layout = layOutMenu(menu);
    QImage image = newImage(layout.picture.width(), layout.picture.height(), pixelsPerPoint);
    QPainter p(&image);
    beginPainting(p, pixelsPerPoint);
    paintMenu(p, layout, menu, highlighted);
    return image;
}

}  // namespace skelvane::render
