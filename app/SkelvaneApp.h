#pragma once

#include "keyboard/GlobalKeyboardHandler.h"
#include "launch/LaunchManager.h"
#include "platform/observation/ObservedObject.h"
#include "platform/ui/App.h"

namespace skelvane {

// The App value. Its initialiser creates the shared model objects, the keyboard handler first.
struct SkelvaneApp {
    SkelvaneApp();

    platform::observation::ObservedObject<GlobalKeyboardHandler> keyHandler;
    platform::observation::ObservedObject<LaunchManager> launchManager;

    platform::ui::SceneList body() const;
    platform::ui::ObservedSet observedObjects() const;
};

}  // namespace skelvane
