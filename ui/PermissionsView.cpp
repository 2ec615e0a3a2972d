#include "ui/PermissionsView.h"

#include <chrono>

#include "platform/appkit/Workspace.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/foundation/Url.h"

namespace skelvane {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {
constexpr const char* accessibilityPane =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
}

PermissionsView::PermissionsView(
    platform::observation::ObservedObject<GlobalKeyboardHandler> handler)
    : keyHandler(std::move(handler)), dismiss(ui::environment().dismiss) {}

void PermissionsView::openSystemSettings() {
    if (auto url = platform::foundation::URL::fromString(accessibilityPane)) {
        platform::appkit::Workspace::shared().openURL(*url);
    }
}

ui::View PermissionsView::body() const {
    ui::View state;
    if (keyHandler->hasPermissions) {
        state = ui::Conditional(
            true, {ui::VStack({ui::Image("checkmark.circle.fill")
                                   .foregroundColor(ui::Color::named(ui::Color::Name::green))
                                   .font(ui::Font::textStyle(ui::TextStyle::largeTitle)),
                               ui::Text("You're all set!")})
                       .onAppear([copy = *this] {
                           // The close is not cancelled and does not look at the permission again.
                           platform::dispatch::mainQueue().asyncAfter(
                               platform::dispatch::now() + 2s, [copy] { copy.dismiss(); });
                       })});
    } else {
        state = ui::Conditional(
            false,
            {ui::Button(&PermissionsView::openSystemSettings,
                        {ui::Text("Open System Settings").padding().frameMaxWidth(ui::infinity)})
                 .buttonStyle(ui::BorderedProminentButtonStyle{})
                 .controlSize(ui::ControlSize::large)
                 .padding(ui::Edge::leading | ui::Edge::trailing, 40)});
    }
    return ui::VStack(
               {
                   ui::Image("hand.raised.fill")
                       .font(ui::Font::system(50))
                       .foregroundColor(ui::Color::named(ui::Color::Name::orange))
                       .padding(ui::Edge::top, 20),
                   ui::Text("Permission Required")
                       .font(ui::Font::textStyle(ui::TextStyle::title2))
                       .fontWeight(ui::FontWeight::bold),
                   ui::Text("To detect Command+X in Finder, this app needs Accessibility "
                            "permissions.")
                       .multilineTextAlignment(ui::TextAlignment::center)
                       .foregroundColor(ui::Color::named(ui::Color::Name::secondary))
                       .padding(ui::Edge::leading | ui::Edge::trailing),
                   state,
                   ui::Spacer(),
                   ui::Text("Go to Privacy & Security > Accessibility")
                       .font(ui::Font::textStyle(ui::TextStyle::caption))
                       .foregroundColor(ui::Color::named(ui::Color::Name::gray))
                       .padding(ui::Edge::bottom, 20),
               },
               ui::HorizontalAlignment::center, 20)
        .frame(400, 300);
}

ui::ObservedSet PermissionsView::observedObjects() const {
    return {&keyHandler.observable()};
}

}  // namespace skelvane
