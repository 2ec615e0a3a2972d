#include "platform/appkit/Application.h"

#include "platform/foundation/Bundle.h"

namespace platform::appkit {

Application& Application::shared() {
    static Application application;
    return application;
}

std::optional<Image> Application::applicationIconImage() const {
    auto& bundle = foundation::Bundle::main();
    std::string name = "AppIcon";
    if (auto info = bundle.infoDictionary()) {
        if (const std::string* file = info->string("CFBundleIconFile"); file && !file->empty()) {
            name = *file;
        }
    }
    // A name that would reach outside the resources finds nothing, as a missing icon does.
    for (const char* extension : {"", ".svg", ".png", ".icns"}) {
        if (auto path = bundle.pathForResource(name, extension)) {
            return Image{*path};
        }
    }
    return std::nullopt;
}

}  // namespace platform::appkit
