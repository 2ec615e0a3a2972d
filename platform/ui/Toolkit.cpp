#include "platform/ui/Toolkit.h"

#include <utility>

#include "platform/foundation/Bundle.h"
#include "platform/ui/MenuItems.h"

namespace platform::ui {

namespace {

Toolkit* currentToolkit = nullptr;
Presenter* chosenPresenter = nullptr;

StringLookup mainBundleLookup() {
    return [](const std::string& key) { return foundation::Bundle::main().localizedString(key); };
}

}  // namespace

Toolkit::Toolkit(Presenter& presenter, StringLookup lookup)
    : presenter_(presenter),
      resolver_(lookup ? std::move(lookup) : mainBundleLookup()),
      updates_(presenter),
      outer_(currentToolkit) {
    currentToolkit = this;
    presenter_.attach(*this);
}

Toolkit::~Toolkit() {
    for (const auto& [object, subscription] : followed_) {
        object->unsubscribe(subscription);
    }
    if (currentToolkit == this) {
        currentToolkit = outer_;
    }
}

Toolkit* Toolkit::current() {
    return currentToolkit;
}

void Toolkit::start(std::function<SceneList()> body, const ObservedSet& observed) {
    body_ = std::move(body);
    follow(observed);
    update();
}

void Toolkit::follow(const ObservedSet& observed) {
    for (auto* object : observed) {
        bool known = false;
        for (const auto& [followed, subscription] : followed_) {
            known = known || followed == object;
        }
        if (known) {
            continue;
        }
        // The announcement comes before the change; the views are evaluated after it, once for
        // every announcement made before the update runs.
        followed_.emplace_back(object, object->subscribe([this] { updates_.request(); }));
    }
}

std::vector<ResolvedView> Toolkit::resolve(const View& view, const EnvironmentValues& environment) {
    ObservedSet seen;
    auto resolved = resolver_.resolve(view, environment, seen);
    follow(seen);
    return resolved;
}

void Toolkit::updateDue() {
    updates_.began();
    update();
}

void Toolkit::update() {
    if (!body_) {
        return;
    }
    scenes_ = body_();
    if (const MenuBarExtraScene* extra = menuBarExtra()) {
        // The menu itself is resolved only when it opens.
        presenter_.showStatusItem({resolver_.localized(extra->title), extra->systemImage});
        presenter_.menuChanged();
    }
    // Appearance actions may open or close windows: walk a snapshot.
    std::vector<WindowId> shown;
    for (const auto& window : windows_.all()) {
        shown.push_back(window.window);
    }
    for (const WindowId window : shown) {
        const ShownWindow* still = windows_.find(window);
        if (still == nullptr) {
            continue;
        }
        if (const WindowScene* scene = windowScene(still->id)) {
            presentWindow(*scene, window, false);
        }
    }
}

const MenuBarExtraScene* Toolkit::menuBarExtra() const {
    for (const auto& scene : scenes_) {
        if (const auto* extra = std::get_if<MenuBarExtraScene>(&scene.kind())) {
            return extra;
        }
    }
    return nullptr;
}

const WindowScene* Toolkit::windowScene(std::string_view id) const {
    for (const auto& scene : scenes_) {
        if (const auto* window = std::get_if<WindowScene>(&scene.kind());
            window && window->id == id) {
            return window;
        }
    }
    return nullptr;
}

void Toolkit::openWindow(std::string_view id) {
    const WindowScene* scene = windowScene(id);
    if (scene == nullptr) {
        presenter_.log("no window scene \"" + std::string(id) + "\" to open");
        return;
    }
    if (const ShownWindow* shown = windows_.findScene(id)) {
        presenter_.focusWindow(shown->window);
        return;
    }
    // The window opens before its content is evaluated: a dismiss read there is bound to it.
    const WindowId window =
        presenter_.openWindow(presentation(*scene, resolver_.localized(scene->title), {}, nullptr));
    windows_.add(ShownWindow{window, scene->id, {}, {}});
    presentWindow(*scene, window, true);
}

void Toolkit::presentWindow(const WindowScene& scene, WindowId window, bool fresh) {
    EnvironmentValues environment;
    environment.dismiss = DismissAction(window);
    auto views = resolve(View(node::Custom{"Window", scene.content, {}}), environment);
    ShownWindow* shown = windows_.find(window);
    if (shown == nullptr) {
        return;
    }
    const std::vector<Action> due = shown->appearances.cameIntoView(views);
    shown->presented = presentation(scene, resolver_.localized(scene.title), std::move(views),
                                    fresh ? nullptr : &shown->presented);
    presenter_.updateWindow(window, shown->presented);
    for (const auto& action : due) {
        action();
    }
}

void Toolkit::dismiss(WindowId window) {
    if (windows_.find(window) == nullptr) {
        presenter_.log("dismiss: that window is already closed");
        return;
    }
    presenter_.closeWindow(window);
    windows_.remove(window);
}

const WindowPresentation* Toolkit::presented(WindowId window) const {
    const ShownWindow* shown = windows_.find(window);
    return shown != nullptr ? &shown->presented : nullptr;
}

std::vector<MenuItem> Toolkit::menuOpening() {
    const MenuBarExtraScene* extra = menuBarExtra();
    if (extra == nullptr) {
        menu_.clear();
        return {};
    }
    menu_ = resolve(View(node::Custom{"MenuBarExtra", extra->content, {}}), EnvironmentValues{});
    return menuItems(menu_);
}

void Toolkit::menuItemChosen(std::string_view identity) {
    const ResolvedView* view = findView(menu_, identity);
    if (view == nullptr || view->kind != ResolvedView::Kind::button || view->disabled() ||
        !view->action) {
        return;
    }
    // The action may open the menu again, which replaces what `view` points into.
    const Action action = view->action;
    action();
}

void Toolkit::buttonClicked(WindowId window, std::string_view identity) {
    const WindowPresentation* shown = presented(window);
    const ResolvedView* view = shown != nullptr ? findView(shown->content, identity) : nullptr;
    if (view == nullptr || view->kind != ResolvedView::Kind::button || view->disabled() ||
        !view->action) {
        return;
    }
    // The action may change what the window shows, which replaces what `view` points into.
    const Action action = view->action;
    action();
}

void Toolkit::windowClosed(WindowId window) {
    windows_.remove(window);
}

void setApplicationPresenter(Presenter* presenter) {
    chosenPresenter = presenter;
}

Presenter* applicationPresenter() {
    return chosenPresenter;
}

}  // namespace platform::ui
