#include "simulator/desktop/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace skelvane::desktop {

namespace {
constexpr int lightRadius = 6;
}

Panel::Panel(QWidget* desktop, std::string bundleIdentifier, const QString& title)
    : QWidget(desktop), bundleIdentifier_(std::move(bundleIdentifier)), title_(title) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, titleBarHeight, 1, 1);
    layout->setSpacing(0);
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);
}

void Panel::setContent(QWidget* content) {
    content_ = content;
    layout()->addWidget(content);
}

void Panel::setTitle(const QString& title) {
    if (title != title_) {
        title_ = title;
        update();
    }
}

void Panel::setActive(bool active) {
    if (active != active_) {
        active_ = active;
        update();
    }
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 10, 10);
    p.fillPath(outline, QColor(236, 236, 236));
    p.save();
    p.setClipPath(outline);
    const QRectF bar(0, 0, width(), titleBarHeight);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, active_ ? QColor(234, 234, 234) : QColor(246, 246, 246));
    fill.setColorAt(1, active_ ? QColor(218, 218, 218) : QColor(240, 240, 240));
    p.fillRect(bar, fill);
    p.fillRect(QRectF(0, titleBarHeight - 1, width(), 1), QColor(0, 0, 0, 40));
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, active_ ? 90 : 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
    for (int i = 0; i < 3; ++i) {
        const QColor colour = active_ || i == 0 ? lights[i] : QColor(208, 208, 208);
        p.setPen(QPen(colour.darker(115), 0.5));
        p.setBrush(colour);
        p.drawEllipse(QPointF(closeButtonCentre().x() + 20 * i, closeButtonCentre().y()),
                      lightRadius, lightRadius);
    }
    QFont font = p.font();
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(active_ ? QColor(0, 0, 0, 217) : QColor(0, 0, 0, 110));
    p.drawText(bar.adjusted(80, 0, -80, 0), Qt::AlignCenter, title_);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    raise();
    if (event->button() != Qt::LeftButton || event->position().y() >= titleBarHeight) {
        return;
    }
    const QPointF offset = event->position() - QPointF(closeButtonCentre());
    if (offset.x() * offset.x() + offset.y() * offset.y() <=
        (lightRadius + 2) * (lightRadius + 2)) {
        if (onClose) {
            onClose();
        } else {
            hide();
        }
        return;
    }
    dragging_ = true;
    grab_ = event->position().toPoint();
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || parentWidget() == nullptr) {
        return;
    }
    QPoint to = mapToParent(event->position().toPoint()) - grab_;
    // Keep the title bar reachable: it never leaves the screen's top or slips out of reach.
    const QRect area = parentWidget()->rect();
    to.setX(std::clamp(to.x(), 60 - width(), area.width() - 60));
    to.setY(std::clamp(to.y(), 0, std::max(0, area.height() - titleBarHeight)));
    move(to);
}

void Panel::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

}  // namespace skelvane::desktop
