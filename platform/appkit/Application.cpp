#include "platform/appkit/Application.h"

#include <system_error>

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
    for (const char* extension : {"", ".svg", ".png", ".icns"}) {
        const auto path = bundle.resourcePath() / (name + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return Image{path};
        }
    }
    return std::nullopt;
}

}  // namespace platform::appkit
