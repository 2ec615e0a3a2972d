#pragma once

#include <vector>

namespace platform::ui {

// One scene of an App's body. The scene kinds arrive with the menu-bar item and the windows.
class Scene {
  public:
    Scene() = default;
};

using SceneList = std::vector<Scene>;

}  // namespace platform::ui
