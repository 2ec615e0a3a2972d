/*
 * Paints a strip of menu bar and a status item on it. The two paint functions draw into rectangles
 * the caller chooses, the bar first because the item goes over it; the two render functions make
 * an image around them, one of the item alone and one with the item in the middle of a wider bar.
 */
#include "render/MenuBar.h"

#include <QLinearGradient>

#include "render/Symbols.h"
#include "render/Toolkit.h"

namespace skelvane::render {

namespace {
// The symbol size of the menu bar's items.
constexpr double statusSymbolSize = 16;
}  // namespace

void paintMenuBar(QPainter& p, const QRectF& bar) {
    QLinearGradient fill(0, bar.top(), 0, bar.bottom());
    fill.setColorAt(0, QColor(246, 246, 246));
    fill.setColorAt(1, QColor(232, 232, 232));
    p.fillRect(bar, fill);
    // The line lies inside the bar, on its last half point.
    p.fillRect(QRectF(bar.left(), bar.bottom() - 0.5, bar.width(), 0.5), QColor(0, 0, 0, 40));
}

void paintStatusItem(QPainter& p, const QRectF& item, std::string_view symbol, bool highlighted) {
    // A badge's glyph is cut out in the colour around it.
    QColor background(240, 240, 240);
    if (highlighted) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(item.adjusted(2, 2, -2, -2), 4, 4);
        p.restore();
        // The cut-out colour has to change along with the highlight drawn behind it.
        background = QColor(214, 214, 214);
    }
    const QPointF centre = item.center();
    paintSymbol(p, symbol,
                QRectF(centre.x() - statusSymbolSize / 2, centre.y() - statusSymbolSize / 2,
                       statusSymbolSize, statusSymbolSize),
                primaryText, background);
}

// The bar is as large as the item here, so the picture brings its own piece of bar.
QImage renderStatusItem(std::string_view symbol, bool highlighted, double pixelsPerPoint) {
    (void)ensureToolkit();
    QImage image = newImage(statusItemWidth, menuBarHeight, pixelsPerPoint);
    QPainter p(&image);
    beginPainting(p, pixelsPerPoint);
    const QRectF item(0, 0, statusItemWidth, menuBarHeight);
    paintMenuBar(p, item);
    paintStatusItem(p, item, symbol, highlighted);
    return image;
}

QImage renderMenuBar(const platform::ui::StatusItemAppearance& item, bool highlighted,
                     double pixelsPerPoint) {
    const double width = 120;
    QImage image = newImage(width, menuBarHeight, pixelsPerPoint);
    QPainter p(&image);
    beginPainting(p, pixelsPerPoint);
    // The item's picture has the full height of this bar, so its gradient meets the one painted
    // here without a step.
    paintMenuBar(p, QRectF(0, 0, width, menuBarHeight));
    // The item is the very picture the desktop shows, so that the two cannot differ.
    p.drawImage(QRectF(width / 2 - statusItemWidth / 2, 0, statusItemWidth, menuBarHeight),
                renderStatusItem(item.symbol, highlighted, pixelsPerPoint));
    return image;
}

}  // namespace skelvane::render
