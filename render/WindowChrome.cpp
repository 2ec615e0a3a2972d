#include "render/WindowChrome.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "render/Content.h"
#include "render/Shadow.h"
#include "render/Style.h"
#include "render/Toolkit.h"

namespace skelvane::render {

namespace ui = platform::ui;

namespace {
constexpr double windowRadius = 10;
const QColor unavailableLight(208, 208, 208);
}  // namespace

QPointF trafficLight(const QRectF& frame, int index) {
    return {frame.x() + 14 + trafficLightRadius + 20 * index, frame.y() + titleBarHeight / 2};
}

void paintTitleBar(QPainter& p, const QRectF& frame, const QString& title, const Chrome& chrome) {
    const QRectF bar(frame.x(), frame.y(), frame.width(), titleBarHeight);
    QLinearGradient barFill(bar.topLeft(), bar.bottomLeft());
    barFill.setColorAt(0, chrome.active ? QColor(234, 234, 234) : QColor(246, 246, 246));
    barFill.setColorAt(1, chrome.active ? QColor(222, 222, 222) : QColor(240, 240, 240));
    p.fillRect(bar, barFill);
    p.fillRect(QRectF(bar.x(), bar.bottom() - 0.5, bar.width(), 0.5), QColor(0, 0, 0, 40));

    const bool can[] = {chrome.closable, chrome.minimizable, chrome.zoomable};
    const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
    p.save();
    for (int i = 0; i < 3; ++i) {
        const QColor light = chrome.active && can[i] ? lights[i] : unavailableLight;
        p.setPen(QPen(light.darker(115), 0.5));
        p.setBrush(light);
        const QPointF centre = trafficLight(frame, i);
        p.drawEllipse(QRectF(centre.x() - trafficLightRadius, centre.y() - trafficLightRadius,
                             2 * trafficLightRadius, 2 * trafficLightRadius));
    }
    p.restore();
    // In pixels: the same on a picture of the gallery and on a widget of the desktop.
    p.setFont(widgetFont(ui::Font::system(13, ui::FontWeight::semibold)));
    p.setPen(chrome.active ? QColor(0, 0, 0, 217) : QColor(0, 0, 0, 110));
    p.drawText(bar.adjusted(80, 0, -80, 0), Qt::AlignCenter, title);
}

QImage renderWindow(const ui::WindowPresentation& window, double pixelsPerPoint) {
    (void)ensureToolkit();
    const double width = window.size.width;
    const double height = window.size.height;
    const QImage content = renderContent(window.content, {width, height}, pixelsPerPoint);
    const double m = windowShadowMargin;
    const QRectF frame(m, m, width, height + titleBarHeight);
    QImage image = newImage(frame.width() + 2 * m, frame.height() + 2 * m, pixelsPerPoint);
    QPainter p(&image);
    beginPainting(p, pixelsPerPoint);
    paintDropShadow(p, frame, windowRadius, 18, 22);

    QPainterPath outline;
    outline.addRoundedRect(frame, windowRadius, windowRadius);
    p.save();
    p.setClipPath(outline);
    p.fillRect(frame, windowBackground);
    Chrome chrome;
    chrome.zoomable = window.resizable;
    paintTitleBar(p, frame, QString::fromStdString(window.title), chrome);
    p.drawImage(QRectF(frame.x(), frame.y() + titleBarHeight, width, height), content);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return image;
}

}  // namespace skelvane::render
