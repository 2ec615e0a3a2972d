#include "platform/ui/Scene.h"

namespace platform::ui {

Scene Scene::menuBarExtraStyle(PullDownMenuBarExtraStyle) const {
    Scene copy = *this;
    if (auto* extra = std::get_if<MenuBarExtraScene>(&copy.scene_)) {
        extra->style = MenuBarExtraStyle::pullDown;
    }
    return copy;
}

Scene Scene::defaultSize(double width, double height) const {
    Scene copy = *this;
    if (auto* window = std::get_if<WindowScene>(&copy.scene_)) {
        window->defaultSize = Size{width, height};
    }
    return copy;
}

Scene Scene::windowResizability(WindowResizability resizability) const {
    Scene copy = *this;
    if (auto* window = std::get_if<WindowScene>(&copy.scene_)) {
        window->resizability = resizability;
    }
    return copy;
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
