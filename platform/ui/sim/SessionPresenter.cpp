#include "platform/ui/sim/SessionPresenter.h"

#include <utility>

namespace platform::ui::sim {

namespace sys = skelvane::system;

namespace {

sys::WindowElement element(const ResolvedView& view);

std::vector<sys::WindowElement> elements(const std::vector<ResolvedView>& views) {
    std::vector<sys::WindowElement> out;
    out.reserve(views.size());
    for (const auto& view : views) {
        out.push_back(element(view));
    }
    return out;
}

sys::WindowElement element(const ResolvedView& view) {
    sys::WindowElement out;
    out.identity = view.identity;
    switch (view.kind) {
        case ResolvedView::Kind::text:
            out.role = sys::WindowElement::Role::text;
            out.label = view.text;
            break;
        case ResolvedView::Kind::button:
            out.role = sys::WindowElement::Role::button;
            out.label = view.title();
            break;
        case ResolvedView::Kind::image:
            out.role = sys::WindowElement::Role::image;
            out.label = view.imageFile.empty() ? view.systemImage : view.imageFile;
            break;
        case ResolvedView::Kind::divider:
            out.role = sys::WindowElement::Role::separator;
            break;
        case ResolvedView::Kind::spacer:
            out.role = sys::WindowElement::Role::spacer;
            break;
        case ResolvedView::Kind::vstack:
        case ResolvedView::Kind::hstack:
            out.role = sys::WindowElement::Role::group;
            break;
    }
    out.children = elements(view.children);
    return out;
}

// The texts and button titles as displayed, for the trace.
std::string shownTexts(const std::vector<sys::WindowElement>& content) {
    std::string joined;
    for (const auto& element : content) {
        std::string piece;
        if (element.role == sys::WindowElement::Role::text) {
            piece = "\"" + element.label + "\"";
        } else if (element.role == sys::WindowElement::Role::button) {
            piece = "[" + element.label + "]";
        } else {
            piece = shownTexts(element.children);
        }
        if (!piece.empty()) {
            joined += (joined.empty() ? "" : " ") + piece;
        }
    }
    return joined;
}

}  // namespace

SessionPresenter::~SessionPresenter() {
    if (session_.menuBar.skelvaneItem && session_.menuBar.skelvaneItem->owner == this) {
        session_.menuBar.skelvaneItem->owner = nullptr;
    }
    for (const auto& window : session_.windowServer.windows()) {
        if (auto* record = session_.windowServer.find(window.instance); record->owner == this) {
            record->owner = nullptr;
        }
    }
}

void SessionPresenter::scheduleUpdate() {
    session_.mainThread.enqueue(sys::WorkItem{sys::WorkKind::viewUpdate, sys::Owner::skelvane,
                                              "view update", [this] { delegate_->updateDue(); }});
}

void SessionPresenter::showStatusItem(const StatusItemAppearance& item) {
    auto& shown = session_.menuBar.skelvaneItem;
    if (!shown || shown->symbol != item.symbol) {
        session_.note("menu bar", "Skelvane's item shows \"" + item.symbol + "\"");
    }
    shown = sys::StatusItem{item.title, item.symbol, this};
}

std::vector<sys::MenuEntry> SessionPresenter::menuOpens() {
    std::vector<sys::MenuEntry> entries;
    if (delegate_ == nullptr) {
        return entries;
    }
    for (auto& item : delegate_->menuOpening()) {
        entries.push_back(sys::MenuEntry{std::move(item.identity), item.separator,
                                         std::move(item.title), std::move(item.symbol),
                                         item.enabled});
    }
    return entries;
}

void SessionPresenter::entryChosen(const std::string& identity) {
    if (delegate_ != nullptr) {
        delegate_->menuItemChosen(identity);
    }
}

WindowId SessionPresenter::openWindow(const WindowPresentation& window) {
    sys::WindowRecord record;
    record.identifier = window.identifier;
    record.title = window.title;
    record.width = window.size.width;
    record.height = window.size.height;
    record.resizable = window.resizable;
    record.content = elements(window.content);
    record.owner = this;
    const long instance = session_.windowServer.open(std::move(record)).instance;
    session_.note("windows", "\"" + window.identifier + "\" opens");
    awaitingContent_.insert(instance);
    return instance;
}

void SessionPresenter::updateWindow(WindowId window, const WindowPresentation& presentation) {
    sys::WindowRecord* record = session_.windowServer.find(window);
    if (record == nullptr) {
        return;
    }
    record->title = presentation.title;
    record->width = presentation.size.width;
    record->height = presentation.size.height;
    record->resizable = presentation.resizable;
    auto content = elements(presentation.content);
    const bool first = awaitingContent_.erase(window) > 0;
    if (session_.trace.enabled()) {
        const std::string after = shownTexts(content);
        if (first) {
            session_.note("windows", "\"" + record->identifier + "\" shows: " + after);
        } else if (shownTexts(record->content) != after) {
            session_.note("windows", "\"" + record->identifier + "\" now shows: " + after);
        }
    }
    record->content = std::move(content);
}

void SessionPresenter::focusWindow(WindowId window) {
    if (const sys::WindowRecord* record = session_.windowServer.find(window)) {
        session_.windowServer.bringToFront(window);
        session_.note("windows", "\"" + record->identifier + "\" comes to the front");
    }
}

void SessionPresenter::closeWindow(WindowId window) {
    if (const sys::WindowRecord* record = session_.windowServer.find(window)) {
        session_.note("windows", "\"" + record->identifier + "\" is dismissed");
        session_.windowServer.close(window);
    }
    awaitingContent_.erase(window);
}

void SessionPresenter::log(std::string_view message) {
    // The toolkit's messages are about windows it declined to open or close.
    session_.note("windows", message);
}

void SessionPresenter::clicked(long instance, const std::string& element) {
    if (delegate_ != nullptr) {
        delegate_->buttonClicked(instance, element);
    }
}

void SessionPresenter::closedByUser(long instance) {
    awaitingContent_.erase(instance);
    if (delegate_ != nullptr) {
        delegate_->windowClosed(instance);
    }
}

}  // namespace platform::ui::sim
