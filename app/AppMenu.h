#pragma once

#include "keyboard/GlobalKeyboardHandler.h"
#include "launch/LaunchManager.h"
#include "platform/observation/ObservedObject.h"
#include "platform/ui/Environment.h"
#include "platform/ui/View.h"

namespace skelvane {

// The menu-bar item's pull-down menu. It reads the model objects and never writes them.
struct AppMenu {
    static constexpr const char* typeName = "AppMenu";

    AppMenu(platform::observation::ObservedObject<GlobalKeyboardHandler> keyHandler,
            platform::observation::ObservedObject<LaunchManager> launchManager);

    platform::observation::ObservedObject<GlobalKeyboardHandler> keyHandler;
    platform::observation::ObservedObject<LaunchManager> launchManager;
    platform::ui::OpenWindowAction openWindow;

    platform::ui::View body() const;
    platform::ui::ObservedSet observedObjects() const;
};

}  // namespace skelvane
