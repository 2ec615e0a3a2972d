#include "ui/AboutView.h"

#include "platform/appkit/Application.h"
#include "platform/appkit/Workspace.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Url.h"

namespace skelvane {

namespace ui = platform::ui;

std::string AboutView::appVersion() {
    std::string version = "1.0";
    std::string build = "1";
    if (auto info = platform::foundation::Bundle::main().infoDictionary()) {
        if (const std::string* value = info->string("CFBundleShortVersionString")) {
            version = *value;
        }
        if (const std::string* value = info->string("CFBundleVersion")) {
            build = *value;
        }
    }
    return version + " (" + build + ")";
}

void AboutView::openLink(std::string_view link) {
    if (auto url = platform::foundation::URL::fromString(link)) {
        platform::appkit::Workspace::shared().openURL(*url);
    }
}

ui::View AboutView::body() const {
    const auto icon = platform::appkit::Application::shared().applicationIconImage();
    // Without an icon from the bundle the place stays, holding a plain application symbol.
    ui::View iconImage = icon ? ui::Image(*icon) : ui::Image("app");
    const ui::Color secondary = ui::Color::named(ui::Color::Name::secondary);
    return ui::VStack(
               {
                   iconImage.resizable()
                       .aspectRatio(ui::ContentMode::fit)
                       .frame(120, 120)
                       .shadow(ui::Color::linear(0, 0, 0, 0.33), 10, 0, 0),
                   ui::VStack(
                       {ui::Text("Skelvane").font(ui::Font::system(24, ui::FontWeight::bold)),
                        ui::Text(ui::LocalizedStringKey::interpolated("Version %@", appVersion()))
                            .font(ui::Font::textStyle(ui::TextStyle::subheadline))
                            .foregroundColor(secondary)},
                       ui::HorizontalAlignment::center, 5),
                   ui::Text(description)
                       .font(ui::Font::textStyle(ui::TextStyle::body))
                       .multilineTextAlignment(ui::TextAlignment::center)
                       .padding(ui::Edge::leading | ui::Edge::trailing),
                   ui::Divider().padding(ui::Edge::top | ui::Edge::bottom, 5),
                   ui::HStack({ui::Button("Website", [] { openLink(websiteTarget); })
                                   .buttonStyle(ui::LinkButtonStyle{}),
                               ui::Button("Support", [] { openLink(supportTarget); })
                                   .buttonStyle(ui::LinkButtonStyle{})},
                              ui::VerticalAlignment::center, 20),
                   ui::Spacer(0),
                   ui::Text(copyright)
                       .font(ui::Font::textStyle(ui::TextStyle::caption2))
                       .foregroundColor(secondary)
                       .padding(ui::Edge::bottom, 20),
               },
               ui::HorizontalAlignment::center, 20)
        .frame(350, 420);
}

}  // namespace skelvane
