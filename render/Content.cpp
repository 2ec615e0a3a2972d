/*
 * Lays out a window's content and paints it into an image. renderContent prepares the image and
 * hands the laid-out views one by one to Painter, which works down a view's children by recursion,
 * a parent before its children, so later views cover earlier ones. A view with a shadow takes a
 * detour through an image of its own, from which the shadow is made. Positions are in points, and
 * the QPainter goes through beginPainting before Painter uses it.
 */
#include "render/Content.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "render/QtTextMeasurer.h"
#include "render/Shadow.h"
#include "render/Style.h"
#include "render/Symbols.h"
#include "render/Toolkit.h"

namespace skelvane::render {

namespace ui = platform::ui;
namespace layout = platform::ui::layout;

namespace {

// Paints laid-out views, each over what was painted before it.
class Painter {
  public:
    explicit Painter(QPainter& painter) : p_(painter) {}

    void paint(const layout::LaidOutView& view) {
        if (view.style.shadow) {
            paintWithShadow(view);
            return;
        }
        paintItself(view);
    }

  private:
    // Draws the view with its children into a separate layer, so the shadow follows their joint
    // outline. The margin leaves room for blur and offset: radius 4, x 0 and y 2 give 10, so a 100
    // by 40 frame gets a 120 by 60 layer.
    void paintWithShadow(const layout::LaidOutView& view) {
        const auto& shadow = *view.style.shadow;
        const double margin = shadow.radius * 2 + std::abs(shadow.x) + std::abs(shadow.y);
        const QRectF bounds = qt(view.frame).adjusted(-margin, -margin, margin, margin);
        QImage layer = newImage(bounds.width(), bounds.height());
        {
            // The block ends this painter before the layer is read below.
            QPainter lp(&layer);
            beginPainting(lp);
            // Moves the view's coordinates into the layer: a frame at (50, 20) with margin 10
            // lands at (10, 10).
            lp.translate(-bounds.topLeft());
            Painter inner(lp);
            // Not paint(), which would see the same shadow again and never come to an end.
            inner.paintItself(view);
        }
        const QImage blurred = shadowOf(layer, shadow.radius * scale, qtColor(shadow.color));
        p_.drawImage(
            QRectF(bounds.x() + shadow.x, bounds.y() + shadow.y, bounds.width(), bounds.height()),
            blurred);
        p_.drawImage(bounds, layer);
    }

    void paintItself(const layout::LaidOutView& view) {
        const ui::ResolvedView& v = *view.view;
        const layout::Style& style = view.style;
        QColor color = qtColor(style.foreground);
        if (style.disabled) {
            // Keeps 35 percent of the opacity, so 255 becomes 89. Only text and symbols use this
            // colour; picture files, dividers and bezels look the same when disabled.
            color.setAlpha(static_cast<int>(color.alpha() * 35 / 100));
        }
        switch (v.kind) {
            case ui::ResolvedView::Kind::text: {
                p_.setFont(textFont(style.effectiveFont()));
                p_.setPen(color);
                const int align =
                    style.multilineAlignment == ui::TextAlignment::center     ? Qt::AlignHCenter
                    : style.multilineAlignment == ui::TextAlignment::trailing ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
                // A hair wider than measured, so that the same breaks are found again.
                p_.drawText(qt(view.frame).adjusted(-0.25, 0, 0.25, 0),
                            wrapFlags | align | Qt::AlignTop, QString::fromStdString(v.text));
                break;
            }
            case ui::ResolvedView::Kind::image:
                if (!v.imageFile.empty()) {
                    QSvgRenderer svg(QString::fromStdString(v.imageFile));
                    svg.setAspectRatioMode(Qt::KeepAspectRatio);
                    svg.render(&p_, qt(view.frame));
                } else {
                    paintSymbol(p_, v.systemImage, qt(view.frame), color, windowBackground);
                }
                break;
            case ui::ResolvedView::Kind::divider:
                p_.fillRect(qt(view.frame), separatorColor);
                break;
            case ui::ResolvedView::Kind::spacer:
                break;
            case ui::ResolvedView::Kind::vstack:
            case ui::ResolvedView::Kind::hstack:
                for (const auto& child : view.children) {
                    // Through paint(), so that a child's own shadow is drawn.
                    paint(child);
                }
                break;
            case ui::ResolvedView::Kind::button:
                paintBezel(view);
                for (const auto& child : view.children) {
                    paint(child);
                }
                break;
        }
    }

    // Runs before the button's children are painted, and restores the pen and brush for them. A
    // link has no bezel, so only its children show.
    void paintBezel(const layout::LaidOutView& view) {
        const QRectF r = qt(view.frame);
        p_.save();
        switch (view.style.buttonStyle) {
            case ui::ButtonStyle::link:
                break;
            case ui::ButtonStyle::borderedProminent: {
                const double radius = view.style.controlSize == ui::ControlSize::large ? 7 : 5;
                p_.setPen(Qt::NoPen);
                QLinearGradient fill(r.topLeft(), r.bottomLeft());
                fill.setColorAt(0, QColor(26, 136, 255));
                fill.setColorAt(1, QColor(0, 117, 245));
                p_.setBrush(fill);
                p_.drawRoundedRect(r, radius, radius);
                break;
            }
            case ui::ButtonStyle::automatic:
                p_.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
                p_.setBrush(Qt::white);
                p_.drawRoundedRect(r, 5, 5);
                break;
        }
        p_.restore();
    }

    QPainter& p_;
};

}  // namespace

QImage renderContent(const std::vector<ui::ResolvedView>& content, layout::Size size,
                     double pixelsPerPoint) {
    (void)ensureToolkit();
    QtTextMeasurer measurer;
    const auto laidOut = layout::layoutContent(content, size, measurer);
    // The image and beginPainting get the same pixelsPerPoint, so that a point means the same to
    // both.
    QImage image = newImage(size.width, size.height, pixelsPerPoint);
    image.fill(windowBackground);
    QPainter p(&image);
    beginPainting(p, pixelsPerPoint);
    // Cuts off whatever the layout places outside the window's content.
    p.setClipRect(QRectF(0, 0, size.width, size.height));
    Painter painter(p);
    for (const auto& view : laidOut) {
        painter.paint(view);
    }
    return image;
}

}  // namespace skelvane::render
