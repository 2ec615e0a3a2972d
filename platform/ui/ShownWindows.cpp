#include "platform/ui/ShownWindows.h"

#include <algorithm>

namespace platform::ui {

namespace {

// The fixed frame of a content root, when it has one.
std::optional<Size> fixedFrame(const std::vector<ResolvedView>& views) {
    if (views.size() != 1) {
        return std::nullopt;
    }
    const auto* frame = views.front().find<modifier::Frame>();
    if (frame == nullptr || !frame->width || !frame->height) {
        return std::nullopt;
    }
    return Size{*frame->width, *frame->height};
}

}  // namespace

ShownWindow* ShownWindows::find(WindowId window) {
    auto found = std::find_if(windows_.begin(), windows_.end(),
                              [window](const ShownWindow& w) { return w.window == window; });
    return found == windows_.end() ? nullptr : &*found;
}

const ShownWindow* ShownWindows::find(WindowId window) const {
    return const_cast<ShownWindows*>(this)->find(window);
}

ShownWindow* ShownWindows::findScene(std::string_view id) {
    auto found = std::find_if(windows_.begin(), windows_.end(),
                              [id](const ShownWindow& w) { return w.id == id; });
    return found == windows_.end() ? nullptr : &*found;
}

ShownWindow& ShownWindows::add(ShownWindow shown) {
    windows_.push_back(std::move(shown));
    return windows_.back();
}

void ShownWindows::remove(WindowId window) {
    std::erase_if(windows_, [window](const ShownWindow& w) { return w.window == window; });
}

WindowPresentation presentation(const WindowScene& scene, std::string title,
                                std::vector<ResolvedView> content,
                                const WindowPresentation* previous) {
    WindowPresentation shown;
    shown.identifier = scene.id;
    shown.title = std::move(title);
    if (previous != nullptr) {
        shown.size = previous->size;
        shown.resizable = previous->resizable;
    } else if (scene.defaultSize) {
        shown.size = *scene.defaultSize;
    }
    // A window sized to its content follows the content's fixed frame and cannot be resized;
    // otherwise the fixed frame sizes a window only as it opens without a default size.
    const auto frame = fixedFrame(content);
    if (scene.resizability == WindowResizability::contentSize && frame) {
        shown.size = *frame;
        shown.resizable = false;
    } else if (previous == nullptr && frame && !scene.defaultSize) {
        shown.size = *frame;
    }
    shown.content = std::move(content);
    return shown;
}

}  // namespace platform::ui
