#include "render/Symbols.h"

#include <QString>
#include <algorithm>

#include "render/Style.h"

namespace skelvane::render {

namespace {

// The system symbols the app names, as Material Icons glyphs. A badge is drawn as a filled
// circle in the foreground colour with the glyph cut out of it in the background colour.
struct Symbol {
    std::string_view name;
    char16_t glyph;
    bool badge;
};
constexpr Symbol symbols[] = {
    {"scissors", u'\ue14e', false},                  // content_cut
    {"scissors.circle.fill", u'\ue14e', true},       // content_cut on a filled circle
    {"checkmark", u'\ue5ca', false},                 // check
    {"checkmark.circle", u'\ue92d', false},          // check_circle_outline
    {"checkmark.circle.fill", u'\ue86c', false},     // check_circle
    {"exclamationmark.triangle", u'\uf083', false},  // warning_amber
    {"hand.raised.fill", u'\ue764', false},          // back_hand
    {"lock", u'\ue897', false},                      // lock
    {"app", u'\ue5c3', false},                       // apps
};
const Symbol* findSymbol(std::string_view name) {
    for (const auto& symbol : symbols) {
        if (symbol.name == name) {
            return &symbol;
        }
    }
    return nullptr;
}

}  // namespace

bool knowsSymbol(std::string_view name) {
    return findSymbol(name) != nullptr;
}

void paintSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color,
                 const QColor& background) {
    const Symbol* symbol = findSymbol(name);
    if (symbol == nullptr) {
        return;
    }
    const double points = std::min(box.width(), box.height());
    painter.save();
    if (symbol->badge) {
        // The circle spans the symbol's box; the glyph inside takes a little over half of it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double d = points * 0.96;
        painter.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
        painter.setFont(glyphFont(points * 0.58));
        painter.setPen(background);
    } else {
        painter.setFont(glyphFont(points));
        painter.setPen(color);
    }
    const double glyphBox = points * glyphOversize * 1.5;
    painter.drawText(QRectF(box.center().x() - glyphBox / 2, box.center().y() - glyphBox / 2,
                            glyphBox, glyphBox),
                     Qt::AlignCenter, QString(QChar(symbol->glyph)));
    painter.restore();
}

}  // namespace skelvane::render
