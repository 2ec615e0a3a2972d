#include "app/SkelvaneApp.h"

#include "app/AppMenu.h"
#include "platform/ui/Scene.h"
#include "ui/AboutView.h"
#include "ui/PermissionsView.h"

namespace skelvane {

namespace ui = platform::ui;

// Members initialise in declaration order: the keyboard handler is created before the launch
// manager.
SkelvaneApp::SkelvaneApp()
    : keyHandler(GlobalKeyboardHandler::shared().shared_from_this()),
      launchManager(LaunchManager::shared().shared_from_this()) {}

ui::SceneList SkelvaneApp::body() const {
    auto handler = keyHandler;
    auto manager = launchManager;
    return {
        ui::MenuBarExtra("Skelvane",
                         keyHandler->isCutModeActive ? "scissors.circle.fill" : "scissors",
                         [handler, manager] { return ui::View(AppMenu(handler, manager)); })
            .menuBarExtraStyle(ui::PullDownMenuBarExtraStyle{}),
        ui::Window("About Skelvane", "about-window", [] { return ui::View(AboutView{}); })
            .defaultSize(350, 420)
            .windowResizability(ui::WindowResizability::contentSize),
        // The content reads the shared handler itself each time it is built.
        ui::Window("Permissions Required", "permissions-window",
                   [] {
                       return ui::View(PermissionsView(
                           platform::observation::ObservedObject<GlobalKeyboardHandler>(
                               GlobalKeyboardHandler::shared().shared_from_this())));
                   })
            .defaultSize(400, 300)
            .windowResizability(ui::WindowResizability::contentSize),
    };
}

ui::ObservedSet SkelvaneApp::observedObjects() const {
    return {&keyHandler.observable(), &launchManager.observable()};
}

}  // namespace skelvane
