#pragma once

#include "keyboard/GlobalKeyboardHandler.h"
#include "platform/observation/ObservedObject.h"
#include "platform/ui/Environment.h"
#include "platform/ui/View.h"

namespace skelvane {

// The Permissions window's content: why Skelvane needs Accessibility, a way to the settings
// pane, and a confirmation that closes the window 2 s after it comes into view.
struct PermissionsView {
    static constexpr const char* typeName = "PermissionsView";

    explicit PermissionsView(platform::observation::ObservedObject<GlobalKeyboardHandler> handler);

    platform::observation::ObservedObject<GlobalKeyboardHandler> keyHandler;
    platform::ui::DismissAction dismiss;

    platform::ui::View body() const;
    platform::ui::ObservedSet observedObjects() const;

    // Opens the Accessibility pane of System Settings; the window stays open.
    static void openSystemSettings();
};

}  // namespace skelvane
