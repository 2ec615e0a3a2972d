#include "simulator/desktop/MenuBarStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/MenuBar.h"
#include "render/Style.h"

namespace skelvane::desktop {

namespace {
constexpr int itemWidth = static_cast<int>(render::statusItemWidth);
constexpr int itemTrailing = 12;
}  // namespace

MenuBarStrip::MenuBarStrip(QWidget* parent) : QWidget(parent) {
    setFixedHeight(height);
}

void MenuBarStrip::setApplicationName(const QString& name) {
    if (name != applicationName_) {
        applicationName_ = name;
        update();
    }
}

void MenuBarStrip::setStatusSymbol(const std::string& symbol) {
    if (symbol != symbol_) {
        symbol_ = symbol;
        update();
    }
}

void MenuBarStrip::setItemHighlighted(bool highlighted) {
    if (highlighted != highlighted_) {
        highlighted_ = highlighted;
        update();
    }
}

QRect MenuBarStrip::itemRect() const {
    if (symbol_.empty()) {
        return {};
    }
    return {width() - itemTrailing - itemWidth, 0, itemWidth, height};
}

void MenuBarStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    render::beginPainting(p, 1);
    render::paintMenuBar(p, QRectF(rect()));
    p.setFont(render::widgetFont(platform::ui::Font::system(13, platform::ui::FontWeight::bold)));
    p.setPen(render::primaryText);
    p.drawText(QRect(18, 0, width() / 2, height), Qt::AlignLeft | Qt::AlignVCenter,
               applicationName_);
    const QRect item = itemRect();
    if (!item.isEmpty()) {
        // The very picture the gallery draws of the item.
        p.drawImage(item.topLeft(), render::renderStatusItem(symbol_, highlighted_, 1));
    }
}

void MenuBarStrip::mousePressEvent(QMouseEvent* event) {
    if (itemRect().contains(event->position().toPoint()) && onItemClicked) {
        onItemClicked();
    }
}

}  // namespace skelvane::desktop
