#include "platform/ui/ResolvedView.h"

namespace platform::ui {

std::string ResolvedView::title() const {
    if (kind == Kind::text) {
        return text;
    }
    std::string joined;
    for (const auto& part : children) {
        std::string piece = part.title();
        if (!piece.empty()) {
            joined += (joined.empty() ? "" : " ") + piece;
        }
    }
    return joined;
}

const ResolvedView* findView(const std::vector<ResolvedView>& views, std::string_view identity) {
    for (const auto& view : views) {
        if (view.identity == identity) {
            return &view;
        }
        if (const ResolvedView* found = findView(view.children, identity)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace platform::ui
