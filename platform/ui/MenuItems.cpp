#include "platform/ui/MenuItems.h"

namespace platform::ui {

std::vector<MenuItem> menuItems(const std::vector<ResolvedView>& views) {
    std::vector<MenuItem> items;
    for (const auto& view : views) {
        MenuItem item;
        item.identity = view.identity;
        switch (view.kind) {
            case ResolvedView::Kind::divider:
                item.separator = true;
                break;
            case ResolvedView::Kind::button:
                item.title = view.title();
                for (const auto& part : view.children) {
                    if (part.kind == ResolvedView::Kind::image) {
                        item.symbol = part.systemImage;
                    }
                }
                item.enabled = !view.disabled();
                break;
            case ResolvedView::Kind::text:
                item.title = view.text;
                item.enabled = false;
                break;
            default:
                continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace platform::ui
