#include "platform/ui/sim/SessionPresenter.h"

#include <utility>

#include "system/MainThread.h"
#include "system/Services.h"

namespace platform::ui::sim {

namespace sys = skelvane::system;
namespace services = skelvane::system::services;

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
    using Role = sys::WindowElement::Role;
    sys::WindowElement out;
    out.identity = view.identity;
    switch (view.kind) {
        case ResolvedView::Kind::text:
            out.role = Role::text;
            out.label = view.text;
            break;
        case ResolvedView::Kind::button:
            out.role = Role::button;
            out.label = view.title();
            break;
        case ResolvedView::Kind::image:
            out.role = Role::image;
            out.label = view.imageFile.empty() ? view.systemImage : view.imageFile;
            break;
        case ResolvedView::Kind::divider:
            out.role = Role::separator;
            break;
        case ResolvedView::Kind::spacer:
            out.role = Role::spacer;
            break;
        case ResolvedView::Kind::vstack:
        case ResolvedView::Kind::hstack:
            out.role = Role::group;
            break;
    }
    out.children = elements(view.children);
    return out;
}

sys::WindowRecord record(const WindowPresentation& window) {
    sys::WindowRecord out;
    out.identifier = window.identifier;
    out.title = window.title;
    out.width = window.size.width;
    out.height = window.size.height;
    out.resizable = window.resizable;
    out.content = elements(window.content);
    return out;
}

}  // namespace

SessionPresenter::~SessionPresenter() {
    if (services::available()) {
        services::menuBar().forget(this);
        services::windowServer().forget(this);
    }
}

void SessionPresenter::scheduleUpdate() {
    services::mainThread().enqueue(sys::WorkItem{sys::WorkKind::viewUpdate, sys::Owner::skelvane,
                                                 "view update",
                                                 [this] { delegate_->updateDue(); }});
}

void SessionPresenter::showStatusItem(const StatusItemAppearance& item) {
    services::menuBar().showSkelvaneItem(sys::StatusItem{item.title, item.symbol, this});
}

std::vector<sys::MenuEntry> SessionPresenter::menuOpens() {
    std::vector<sys::MenuEntry> entries;
    for (auto& item : delegate_->menuOpening()) {
        entries.push_back(sys::MenuEntry{std::move(item.identity), item.separator,
                                         std::move(item.title), std::move(item.symbol),
                                         item.enabled});
    }
    return entries;
}

void SessionPresenter::entryChosen(const std::string& identity) {
    delegate_->menuItemChosen(identity);
}

WindowId SessionPresenter::openWindow(const WindowPresentation& window) {
    sys::WindowRecord opened = record(window);
    opened.owner = this;
    return services::windowServer().open(std::move(opened)).instance;
}

void SessionPresenter::updateWindow(WindowId window, const WindowPresentation& presentation) {
    services::windowServer().draw(window, record(presentation));
}

void SessionPresenter::focusWindow(WindowId window) {
    services::windowServer().focus(window);
}

void SessionPresenter::closeWindow(WindowId window) {
    services::windowServer().close(window);
}

void SessionPresenter::log(std::string_view message) {
    services::windowServer().note(message);
}

void SessionPresenter::clicked(long instance, const std::string& element) {
    delegate_->buttonClicked(instance, element);
}

void SessionPresenter::closedByUser(long instance) {
    delegate_->windowClosed(instance);
}

}  // namespace platform::ui::sim
