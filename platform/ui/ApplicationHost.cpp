#include "platform/ui/ApplicationHost.h"

#include <algorithm>

#include "platform/foundation/Bundle.h"
#include "system/Session.h"

namespace platform::ui {

using skelvane::system::Session;

namespace {

const char* kindName(ResolvedView::Kind kind) {
    switch (kind) {
        case ResolvedView::Kind::text:
            return "text";
        case ResolvedView::Kind::image:
            return "image";
        case ResolvedView::Kind::button:
            return "button";
        case ResolvedView::Kind::divider:
            return "divider";
        case ResolvedView::Kind::spacer:
            return "spacer";
        case ResolvedView::Kind::vstack:
            return "vstack";
        case ResolvedView::Kind::hstack:
            return "hstack";
    }
    return "view";
}

// Appearance actions in view, in tree order.
void collectAppearances(const std::vector<ResolvedView>& views,
                        std::vector<std::pair<std::string, Action>>& out) {
    for (const auto& view : views) {
        for (const auto& modifier : view.modifiers) {
            if (const auto* appear = std::get_if<modifier::OnAppear>(&modifier)) {
                out.emplace_back(view.identity, appear->action);
            }
        }
        collectAppearances(view.children, out);
    }
}

std::vector<skelvane::system::MenuEntry> menuEntries(const std::vector<ResolvedView>& views) {
    std::vector<skelvane::system::MenuEntry> entries;
    for (const auto& view : views) {
        skelvane::system::MenuEntry entry;
        switch (view.kind) {
            case ResolvedView::Kind::divider:
                entry.separator = true;
                break;
            case ResolvedView::Kind::button:
                entry.title = view.title();
                for (const auto& part : view.children) {
                    if (part.kind == ResolvedView::Kind::image) {
                        entry.symbol = part.systemImage;
                    }
                }
                entry.enabled = !view.disabled();
                entry.action = view.action;
                break;
            case ResolvedView::Kind::text:
                entry.title = view.text;
                entry.enabled = false;
                break;
            default:
                // A pull-down menu shows buttons, texts and separators only.
                continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The texts and button titles of `views` as displayed, for the trace.
std::string shownTexts(const std::vector<ResolvedView>& views) {
    std::string joined;
    for (const auto& view : views) {
        std::string piece;
        if (view.kind == ResolvedView::Kind::text) {
            piece = "\"" + view.text + "\"";
        } else if (view.kind == ResolvedView::Kind::button) {
            piece = "[" + view.title() + "]";
        } else {
            piece = shownTexts(view.children);
        }
        if (!piece.empty()) {
            joined += (joined.empty() ? "" : " ") + piece;
        }
    }
    return joined;
}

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

ApplicationHost& ApplicationHost::shared() {
    static ApplicationHost host;
    return host;
}

void ApplicationHost::start(std::function<SceneList()> body, const ObservedSet& observed) {
    body_ = std::move(body);
    follow(observed);
    update();
}

void ApplicationHost::follow(const ObservedSet& observed) {
    for (auto* object : observed) {
        if (!followed_.insert(object).second) {
            continue;
        }
        // The announcement comes before the change; the views are evaluated after it, on the
        // main thread.
        object->subscribe([] {
            Session::current().mainThread.enqueue(skelvane::system::WorkItem{
                skelvane::system::WorkKind::viewUpdate, skelvane::system::Owner::skelvane,
                "view update", [] { ApplicationHost::shared().update(); }});
        });
    }
}

std::string ApplicationHost::localized(const LocalizedStringKey& key) const {
    std::string text = foundation::Bundle::main().localizedString(key.key());
    std::size_t from = 0;
    for (const auto& argument : key.arguments()) {
        const std::size_t at = text.find("%@", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, argument);
        from = at + argument.size();
    }
    return text;
}

void ApplicationHost::update() {
    scenes_ = body_();
    auto& session = Session::current();
    std::erase_if(windows_, [&session](const ShownWindow& shown) {
        return session.windowServer.find(shown.instance) == nullptr;
    });
    for (const auto& scene : scenes_) {
        if (const auto* extra = std::get_if<MenuBarExtraScene>(&scene.kind())) {
            presentMenuBarExtra(*extra);
        }
    }
    // Appearance actions may open or close windows: walk a snapshot.
    const auto shown = windows_;
    for (const auto& window : shown) {
        const WindowScene* scene = windowScene(window.id);
        auto current = std::find_if(windows_.begin(), windows_.end(), [&](const ShownWindow& w) {
            return w.instance == window.instance;
        });
        if (scene != nullptr && current != windows_.end()) {
            presentWindow(*scene, *current, false);
        }
    }
}

void ApplicationHost::presentMenuBarExtra(const MenuBarExtraScene& scene) {
    EnvironmentValues environment;
    auto views = resolve(View(node::Custom{"MenuBarExtra", scene.content, {}}), environment);
    auto& session = Session::current();
    const bool first = !session.menuBar.skelvaneItem;
    skelvane::system::StatusItem item{localized(scene.title), scene.systemImage,
                                      menuEntries(views)};
    if (first || session.menuBar.skelvaneItem->symbol != item.symbol) {
        session.note("menu bar", "Skelvane's item shows \"" + item.symbol + "\"");
    }
    session.menuBar.skelvaneItem = std::move(item);
}

const WindowScene* ApplicationHost::windowScene(std::string_view id) const {
    for (const auto& scene : scenes_) {
        if (const auto* window = std::get_if<WindowScene>(&scene.kind());
            window && window->id == id) {
            return window;
        }
    }
    return nullptr;
}

void ApplicationHost::openWindow(std::string_view id) {
    auto& session = Session::current();
    const WindowScene* scene = windowScene(id);
    if (scene == nullptr) {
        session.note("windows", "no window scene \"" + std::string(id) + "\" to open");
        return;
    }
    std::erase_if(windows_, [&session](const ShownWindow& shown) {
        return session.windowServer.find(shown.instance) == nullptr;
    });
    for (const auto& shown : windows_) {
        if (shown.id == id) {
            session.windowServer.bringToFront(shown.instance);
            session.note("windows", "\"" + shown.id + "\" comes to the front");
            return;
        }
    }
    skelvane::system::WindowRecord record;
    record.identifier = scene->id;
    record.title = localized(scene->title);
    if (scene->defaultSize) {
        record.width = scene->defaultSize->width;
        record.height = scene->defaultSize->height;
    }
    const long instance = session.windowServer.open(std::move(record)).instance;
    session.note("windows", "\"" + scene->id + "\" opens");
    windows_.push_back(ShownWindow{instance, scene->id, {}});
    presentWindow(*scene, windows_.back(), true);
}

void ApplicationHost::presentWindow(const WindowScene& scene, ShownWindow& shown, bool fresh) {
    auto& session = Session::current();
    EnvironmentValues environment;
    environment.dismiss = DismissAction(shown.instance);
    auto views = resolve(View(node::Custom{"Window", scene.content, {}}), environment);

    std::vector<std::pair<std::string, Action>> appearances;
    collectAppearances(views, appearances);
    std::set<std::string> inView;
    std::vector<Action> toRun;
    for (auto& [identity, action] : appearances) {
        if (inView.insert(identity).second && !shown.appeared.count(identity)) {
            toRun.push_back(action);
        }
    }
    shown.appeared = std::move(inView);

    if (auto* record = session.windowServer.find(shown.instance)) {
        record->title = localized(scene.title);
        const auto frame = fixedFrame(views);
        if (scene.resizability == WindowResizability::contentSize && frame) {
            record->width = frame->width;
            record->height = frame->height;
            record->resizable = false;
        } else if (fresh && frame && !scene.defaultSize) {
            record->width = frame->width;
            record->height = frame->height;
        }
        if (!fresh && session.trace.enabled()) {
            const std::string before = shownTexts(record->content);
            const std::string after = shownTexts(views);
            if (before != after) {
                session.note("windows", "\"" + shown.id + "\" now shows: " + after);
            }
        } else if (fresh && session.trace.enabled()) {
            session.note("windows", "\"" + shown.id + "\" shows: " + shownTexts(views));
        }
        record->content = std::move(views);
    }
    for (const auto& action : toRun) {
        action();
    }
}

void ApplicationHost::dismiss(long windowInstance) {
    auto& session = Session::current();
    auto* record = session.windowServer.find(windowInstance);
    if (record == nullptr) {
        session.note("windows", "dismiss: that window is already closed");
        return;
    }
    session.note("windows", "\"" + record->identifier + "\" is dismissed");
    session.windowServer.close(windowInstance);
    std::erase_if(windows_,
                  [windowInstance](const ShownWindow& w) { return w.instance == windowInstance; });
}

std::vector<ResolvedView> ApplicationHost::resolve(const View& view,
                                                   const EnvironmentValues& environment) {
    const EnvironmentValues* outer = environment_;
    environment_ = &environment;
    seen_.clear();
    std::vector<ResolvedView> out;
    resolveInto(view, "", {}, out);
    environment_ = outer;
    follow(seen_);
    return out;
}

void ApplicationHost::resolveInto(const View& view, const std::string& path,
                                  std::vector<Modifier> inherited, std::vector<ResolvedView>& out) {
    const ViewNode& node = view.node();
    std::vector<Modifier> modifiers = node.modifiers;
    modifiers.insert(modifiers.end(), inherited.begin(), inherited.end());

    auto children = [this, &path](const std::vector<View>& views, const std::string& mark,
                                  const std::vector<Modifier>& carried) {
        std::vector<ResolvedView> resolved;
        for (std::size_t i = 0; i < views.size(); ++i) {
            resolveInto(views[i], path + "/" + mark + std::to_string(i), carried, resolved);
        }
        return resolved;
    };
    auto emit = [&](ResolvedView resolved) {
        resolved.identity = path + ":" + kindName(resolved.kind);
        resolved.modifiers = modifiers;
        out.push_back(std::move(resolved));
    };

    std::visit(
        [&](const auto& content) {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, node::Empty>) {
            } else if constexpr (std::is_same_v<T, node::Group>) {
                auto resolved = children(content.children, "", modifiers);
                out.insert(out.end(), resolved.begin(), resolved.end());
            } else if constexpr (std::is_same_v<T, node::Conditional>) {
                auto resolved = children(content.children, content.branch ? "T" : "F", modifiers);
                out.insert(out.end(), resolved.begin(), resolved.end());
            } else if constexpr (std::is_same_v<T, node::Custom>) {
                seen_.insert(seen_.end(), content.observed.begin(), content.observed.end());
                View body = content.body();
                resolveInto(body, path + "/" + content.typeName, modifiers, out);
            } else if constexpr (std::is_same_v<T, node::Text>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::text;
                resolved.text = localized(content.key);
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Image>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::image;
                resolved.systemImage = content.systemName;
                resolved.imageFile = content.file;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Button>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::button;
                resolved.children = children(content.label, "label", {});
                resolved.action = content.action;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Divider>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::divider;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Spacer>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::spacer;
                resolved.minLength = content.minLength;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::VStack>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::vstack;
                resolved.spacing = content.spacing;
                resolved.horizontalAlignment = content.alignment;
                resolved.children = children(content.children, "", {});
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::HStack>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::hstack;
                resolved.spacing = content.spacing;
                resolved.verticalAlignment = content.alignment;
                resolved.children = children(content.children, "", {});
                emit(std::move(resolved));
            }
        },
        node.content);
}

const EnvironmentValues& environment() {
    static const EnvironmentValues outside;
    const EnvironmentValues* current = ApplicationHost::shared().currentEnvironment();
    return current != nullptr ? *current : outside;
}

void OpenWindowAction::operator()(std::string_view id) const {
    ApplicationHost::shared().openWindow(id);
}

void DismissAction::operator()() const {
    if (windowInstance_ != 0) {
        ApplicationHost::shared().dismiss(windowInstance_);
    }
}

}  // namespace platform::ui
