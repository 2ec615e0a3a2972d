#include "app/SkelvaneApp.h"

#include "app/AppMenu.h"
#include "platform/ui/Scene.h"
#include "ui/AboutView.h"
#include "ui/PermissionsView.h"

namespace skelvane {

namespace ui = platform::ui;
using platform::observation::ObservedObject;

namespace {
// The menu of the shared instances, the same ones the App value holds.
AppMenu sharedAppMenu() {
    return AppMenu(
        ObservedObject<GlobalKeyboardHandler>(GlobalKeyboardHandler::shared().shared_from_this()),
        ObservedObject<LaunchManager>(LaunchManager::shared().shared_from_this()));
}
}  // namespace

// Members initialise in declaration order: the keyboard handler is created before the launch
// manager.
SkelvaneApp::SkelvaneApp()
    : keyHandler(GlobalKeyboardHandler::shared().shared_from_this()),
      launchManager(LaunchManager::shared().shared_from_this()) {}

ui::SceneList SkelvaneApp::body() const {
    // The body is built again on every change of the published state: the scenes are moved into
    // the list rather than copied, and each content builder reads the shared instances itself
    // when it runs, so that it captures nothing and is kept without a heap cell.
    ui::SceneList scenes;
    scenes.reserve(3);
    scenes.push_back(
        ui::MenuBarExtra("Skelvane",
                         keyHandler->isCutModeActive ? "scissors.circle.fill" : "scissors",
                         [] { return ui::View(sharedAppMenu()); })
            .menuBarExtraStyle(ui::PullDownMenuBarExtraStyle{}));
    scenes.push_back(
        ui::Window("About Skelvane", "about-window", [] { return ui::View(AboutView{}); })
            .defaultSize(350, 420)
            .windowResizability(ui::WindowResizability::contentSize));
    scenes.push_back(ui::Window("Permissions Required", "permissions-window",
                                [] {
                                    return ui::View(
                                        PermissionsView(ObservedObject<GlobalKeyboardHandler>(
                                            GlobalKeyboardHandler::shared().shared_from_this())));
                                })
                         .defaultSize(400, 300)
                         .windowResizability(ui::WindowResizability::contentSize));
    return scenes;
}

ui::ObservedSet SkelvaneApp::observedObjects() const {
    return {&keyHandler.observable(), &launchManager.observable()};
}

}  // namespace skelvane
