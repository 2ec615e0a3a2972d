#include "app/AppMenu.h"

#include <string>
#include <vector>

#include "platform/appkit/Application.h"
#include "platform/textinput/SecureEventInput.h"

namespace skelvane {

namespace ui = platform::ui;

namespace {
// Shows the window, then activates the application so the window comes in front of the one
// that was frontmost.
ui::Action opening(ui::OpenWindowAction openWindow, std::string id) {
    return [openWindow, id] {
        openWindow(id);
        platform::appkit::Application::shared().activateIgnoringOtherApps(true);
    };
}
}  // namespace

AppMenu::AppMenu(platform::observation::ObservedObject<GlobalKeyboardHandler> handler,
                 platform::observation::ObservedObject<LaunchManager> manager)
    : keyHandler(std::move(handler)),
      launchManager(std::move(manager)),
      openWindow(ui::environment().openWindow) {}

ui::View AppMenu::body() const {
    const bool granted = keyHandler->hasPermissions;
    const auto manager = launchManager.pointer();
    auto toggle = [manager] { manager->toggleLaunchAtLogin(); };

    std::vector<ui::View> entries;
    // Read as the menu opens: while another process holds Secure Event Input the tap sees no key
    // press, so "ready" would be untrue.
    const bool secureInput = granted && platform::textinput::isSecureEventInputEnabled();
    entries.push_back((!granted
                           ? ui::Button("Permissions Missing", "exclamationmark.triangle", [] {})
                       : secureInput ? ui::Button("Secure Input Is On", "lock", [] {})
                                     : ui::Button("Ready to Cut", "checkmark.circle", [] {}))
                          .disabled(true));
    entries.push_back(ui::Divider());
    entries.push_back(launchManager->isEnabled ? ui::Button("Launch at Login", "checkmark", toggle)
                                               : ui::Button("Launch at Login", toggle));
    if (!granted) {
        entries.push_back(
            ui::Button("Fix Permissions...", opening(openWindow, "permissions-window")));
    }
    entries.push_back(ui::Divider());
    entries.push_back(ui::Button("About Skelvane", opening(openWindow, "about-window")));
    entries.push_back(
        ui::Button("Quit", [] { platform::appkit::Application::shared().terminate(nullptr); }));
    return ui::Group(std::move(entries));
}

ui::ObservedSet AppMenu::observedObjects() const {
    return {&keyHandler.observable(), &launchManager.observable()};
}

}  // namespace skelvane
