#include "simulator/desktop/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "render/Style.h"

namespace skelvane::desktop {

namespace {
QRectF frameOf(const QWidget& panel) {
    return QRectF(panel.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}
}  // namespace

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

void Panel::setResizable(bool resizable) {
    if (resizable != resizable_) {
        resizable_ = resizable;
        update();
    }
}

QPoint Panel::lightCentre(int index) const {
    const QPointF centre = render::trafficLight(QRectF(rect()), index);
    return {static_cast<int>(std::lround(centre.x())), static_cast<int>(std::lround(centre.y()))};
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF frame = frameOf(*this);
    QPainterPath outline;
    outline.addRoundedRect(frame, 10, 10);
    p.fillPath(outline, render::windowBackground);
    p.save();
    p.setClipPath(outline);
    render::Chrome chrome;
    chrome.active = active_;
    chrome.zoomable = resizable_;
    render::paintTitleBar(p, QRectF(rect()), title_, chrome);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, active_ ? 90 : 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    raise();
    if (event->button() != Qt::LeftButton || event->position().y() >= titleBarHeight) {
        return;
    }
    for (int light = 0; light < 3; ++light) {
        const QPointF offset = event->position() - QPointF(lightCentre(light));
        const double reach = render::trafficLightRadius + 2;
        if (offset.x() * offset.x() + offset.y() * offset.y() > reach * reach) {
            continue;
        }
        if (light == 0) {
            if (onClose) {
                onClose();
            } else {
                hide();
            }
        } else if (light == 1) {
            hide();
            if (onMinimise) {
                onMinimise();
            }
        } else if (resizable_ && parentWidget() != nullptr) {
            if (unzoomed_.isEmpty()) {
                unzoomed_ = geometry();
                setGeometry(parentWidget()->rect());
            } else {
                setGeometry(unzoomed_);
                unzoomed_ = QRect();
            }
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
