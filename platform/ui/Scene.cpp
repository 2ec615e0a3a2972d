#include "platform/ui/Scene.h"

namespace platform::ui {

Scene Scene::menuBarExtraStyle(PullDownMenuBarExtraStyle style) const& {
    return Scene(*this).menuBarExtraStyle(style);
}

Scene Scene::menuBarExtraStyle(PullDownMenuBarExtraStyle) && {
    if (auto* extra = std::get_if<MenuBarExtraScene>(&scene_)) {
        extra->style = MenuBarExtraStyle::pullDown;
    }
    return std::move(*this);
}

Scene Scene::defaultSize(double width, double height) const& {
    return Scene(*this).defaultSize(width, height);
}

Scene Scene::defaultSize(double width, double height) && {
    if (auto* window = std::get_if<WindowScene>(&scene_)) {
        window->defaultSize = Size{width, height};
    }
    return std::move(*this);
}

Scene Scene::windowResizability(WindowResizability resizability) const& {
    return Scene(*this).windowResizability(resizability);
}

Scene Scene::windowResizability(WindowResizability resizability) && {
    if (auto* window = std::get_if<WindowScene>(&scene_)) {
        window->resizability = resizability;
    }
    return std::move(*this);
}

Scene MenuBarExtra(LocalizedStringKey title, std::string systemImage, ContentBuilder content) {
    return Scene(MenuBarExtraScene{std::move(title), std::move(systemImage), std::move(content),
                                   MenuBarExtraStyle::automatic});
}

Scene Window(LocalizedStringKey title, std::string id, ContentBuilder content) {
    return Scene(WindowScene{std::move(title), std::move(id), std::move(content), std::nullopt,
                             WindowResizability::automatic});
}

}  // namespace platform::ui
