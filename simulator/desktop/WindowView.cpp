#include "simulator/desktop/WindowView.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/Content.h"
#include "render/QtTextMeasurer.h"
#include "render/Style.h"
#include "simulator/desktop/HitTest.h"

namespace skelvane::desktop {

namespace ui = platform::ui;
namespace layout = platform::ui::layout;

namespace {

// What a window's content shows, as text: when it is unchanged, nothing needs drawing again.
void describe(const std::vector<ui::ResolvedView>& views, std::string& out) {
    for (const auto& view : views) {
        out += view.identity;
        out += '|';
        out += view.text;
        out += view.systemImage;
        out += view.imageFile;
        out += view.disabled() ? "|d" : "|e";
        out += '(';
        describe(view.children, out);
        out += ')';
    }
}

void collectButtons(const std::vector<layout::LaidOutView>& views,
                    std::vector<const layout::LaidOutView*>& out) {
    for (const auto& view : views) {
        if (view.view != nullptr && view.view->kind == ui::ResolvedView::Kind::button) {
            if (!view.style.disabled) {
                out.push_back(&view);
            }
        } else {
            collectButtons(view.children, out);
        }
    }
}

}  // namespace

WindowView::WindowView(QWidget* parent, Click click) : QWidget(parent), click_(std::move(click)) {
    setMouseTracking(true);
}

void WindowView::present(const ui::WindowPresentation& window) {
    std::string signature = window.title + "|" + std::to_string(window.size.width) + "x" +
                            std::to_string(window.size.height) + "|";
    describe(window.content, signature);
    if (shown_ && shown_->signature == signature) {
        return;
    }
    auto shown = std::make_unique<Shown>();
    shown->identifier = window.identifier;
    shown->signature = std::move(signature);
    shown->content = window.content;
    shown->size = {window.size.width, window.size.height};
    render::QtTextMeasurer measurer;
    shown->laidOut = layout::layoutContent(shown->content, shown->size, measurer);
    // One point to the pixel, as the screen shows everything: the gallery's drawing at the
    // screen's scale, not a reduction of its picture.
    shown->image = render::renderContent(shown->content, shown->size, 1);
    shown_ = std::move(shown);
    setFixedSize(static_cast<int>(window.size.width), static_cast<int>(window.size.height));
    update();
}

QSize WindowView::sizeHint() const {
    if (!shown_) {
        return {0, 0};
    }
    return {static_cast<int>(shown_->size.width), static_cast<int>(shown_->size.height)};
}

void WindowView::paintEvent(QPaintEvent*) {
    if (!shown_) {
        return;
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), shown_->image);
}

void WindowView::mousePressEvent(QMouseEvent* event) {
    if (!shown_ || event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF at = event->position();
    if (const auto* button = buttonAt(shown_->laidOut, {at.x(), at.y()})) {
        // Copies: what the click leads to may change what is shown, and this view's content.
        const std::string identity = button->view->identity;
        const std::string title = button->view->title();
        click_(identity, title);
    }
}

void WindowView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const bool over = shown_ && buttonAt(shown_->laidOut, {at.x(), at.y()}) != nullptr;
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

std::map<std::string, QPoint> WindowView::targets() const {
    std::map<std::string, QPoint> found;
    if (!shown_) {
        return found;
    }
    std::vector<const layout::LaidOutView*> buttons;
    collectButtons(shown_->laidOut, buttons);
    for (const auto* button : buttons) {
        const QPoint centre(static_cast<int>(button->frame.x + button->frame.width / 2),
                            static_cast<int>(button->frame.y + button->frame.height / 2));
        found["window:" + shown_->identifier + ":button:" + button->view->title()] =
            mapToGlobal(centre);
    }
    return found;
}

}  // namespace skelvane::desktop
