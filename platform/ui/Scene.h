#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/LocalizedStringKey.h"
#include "platform/ui/View.h"

namespace platform::ui {

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Builds a scene's content; called whenever the content is built, in the scene's environment.
using ContentBuilder = std::function<View()>;

struct PullDownMenuBarExtraStyle {};
enum class MenuBarExtraStyle { automatic, pullDown };

enum class WindowResizability { automatic, contentSize, contentMinSize };

struct MenuBarExtraScene {
    LocalizedStringKey title;
    std::string systemImage;
    ContentBuilder content;
    MenuBarExtraStyle style = MenuBarExtraStyle::automatic;
};

// One window for its identifier, shown on request.
struct WindowScene {
    LocalizedStringKey title;
    std::string id;
    ContentBuilder content;
    std::optional<Size> defaultSize;
    WindowResizability resizability = WindowResizability::automatic;
};

class Scene {
  public:
    explicit Scene(MenuBarExtraScene scene) : scene_(std::move(scene)) {}
    explicit Scene(WindowScene scene) : scene_(std::move(scene)) {}

    // Each returns the scene with one setting changed: a copy of a named scene, or the temporary
    // scene itself, moved, in a chain of modifiers.
    Scene menuBarExtraStyle(PullDownMenuBarExtraStyle style) const&;
    Scene menuBarExtraStyle(PullDownMenuBarExtraStyle style) &&;
    Scene defaultSize(double width, double height) const&;
    Scene defaultSize(double width, double height) &&;
    Scene windowResizability(WindowResizability resizability) const&;
    Scene windowResizability(WindowResizability resizability) &&;

    const std::variant<MenuBarExtraScene, WindowScene>& kind() const { return scene_; }

  private:
    std::variant<MenuBarExtraScene, WindowScene> scene_;
};

using SceneList = std::vector<Scene>;

Scene MenuBarExtra(LocalizedStringKey title, std::string systemImage, ContentBuilder content);
Scene Window(LocalizedStringKey title, std::string id, ContentBuilder content);

}  // namespace platform::ui
