#include "simulator/desktop/HitTest.h"

namespace skelvane::desktop {

namespace layout = platform::ui::layout;

namespace {
bool contains(const layout::Rect& rect, layout::Point point) {
    return point.x >= rect.x && point.x < rect.right() && point.y >= rect.y &&
           point.y < rect.bottom();
}
}  // namespace

const layout::LaidOutView* buttonAt(const std::vector<layout::LaidOutView>& views,
                                    layout::Point point) {
    for (const auto& view : views) {
        if (view.view == nullptr) {
            continue;
        }
        if (view.view->kind == platform::ui::ResolvedView::Kind::button) {
            // A button's label is part of the button: nothing inside it is hit on its own.
            if (contains(view.frame, point) && !view.style.disabled) {
                return &view;
            }
            continue;
        }
        if (const auto* inner = buttonAt(view.children, point)) {
            return inner;
        }
    }
    return nullptr;
}

}  // namespace skelvane::desktop
