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
constexpr double titleBarHeight = 28;
constexpr double windowShadowMargin = 24;
constexpr double windowRadius = 10;
}  // namespace

QImage renderWindow(const ui::WindowPresentation& window) {
    (void)ensureToolkit();
    const double width = window.size.width;
    const double height = window.size.height;
    const QImage content = renderContent(window.content, {width, height});
    const double m = windowShadowMargin;
    const QRectF frame(m, m, width, height + titleBarHeight);
    QImage image = newImage(frame.width() + 2 * m, frame.height() + 2 * m);
    QPainter p(&image);
    beginPainting(p);
    paintDropShadow(p, frame, windowRadius, 18, 22);

    QPainterPath outline;
    outline.addRoundedRect(frame, windowRadius, windowRadius);
    p.save();
    p.setClipPath(outline);
    p.fillRect(frame, windowBackground);
    const QRectF bar(frame.x(), frame.y(), frame.width(), titleBarHeight);
    QLinearGradient barFill(bar.topLeft(), bar.bottomLeft());
    barFill.setColorAt(0, QColor(234, 234, 234));
    barFill.setColorAt(1, QColor(222, 222, 222));
    p.fillRect(bar, barFill);
    p.fillRect(QRectF(bar.x(), bar.bottom() - 0.5, bar.width(), 0.5), QColor(0, 0, 0, 40));
    p.drawImage(QRectF(frame.x(), bar.bottom(), width, height), content);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    // Close and minimise in colour; zoom greyed when the window cannot be resized.
    const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46),
                             window.resizable ? QColor(40, 200, 64) : QColor(208, 208, 208)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(lights[i].darker(115), 0.5));
        p.setBrush(lights[i]);
        p.drawEllipse(QRectF(frame.x() + 14 + 20 * i, bar.center().y() - 6, 12, 12));
    }
    ui::Font titleFont = ui::Font::system(13, ui::FontWeight::semibold);
    p.setFont(textFont(titleFont));
    p.setPen(QColor(0, 0, 0, 217));
    p.drawText(bar.adjusted(80, 0, -80, 0), Qt::AlignCenter, QString::fromStdString(window.title));
    return image;
}

}  // namespace skelvane::render
