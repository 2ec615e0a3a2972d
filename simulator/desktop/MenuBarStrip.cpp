#include "simulator/desktop/MenuBarStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/Symbols.h"

namespace skelvane::desktop {

namespace {
constexpr int itemWidth = 32;
constexpr int itemTrailing = 12;
constexpr double iconSize = 16;
const QColor barTop(246, 246, 246);
const QColor barBottom(232, 232, 232);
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
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bar(0, 0, 0, height);
    bar.setColorAt(0, barTop);
    bar.setColorAt(1, barBottom);
    p.fillRect(rect(), bar);
    p.fillRect(QRectF(0, height - 1, width(), 1), QColor(0, 0, 0, 40));

    QFont font = p.font();
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 217));
    p.drawText(QRect(18, 0, width() / 2, height), Qt::AlignLeft | Qt::AlignVCenter,
               applicationName_);

    const QRect item = itemRect();
    if (item.isEmpty()) {
        return;
    }
    QColor background = barBottom;
    if (highlighted_) {
        background = QColor(0, 0, 0, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(background);
        p.drawRoundedRect(QRectF(item).adjusted(2, 2, -2, -2), 4, 4);
        background = QColor(214, 214, 214);
    }
    const QPointF centre = QRectF(item).center();
    render::paintSymbol(
        p, symbol_,
        QRectF(centre.x() - iconSize / 2, centre.y() - iconSize / 2, iconSize, iconSize),
        QColor(0, 0, 0, 217), background);
}

void MenuBarStrip::mousePressEvent(QMouseEvent* event) {
    if (itemRect().contains(event->position().toPoint()) && onItemClicked) {
        onItemClicked();
    }
}

}  // namespace skelvane::desktop
