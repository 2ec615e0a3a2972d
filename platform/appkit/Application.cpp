#include "platform/appkit/Application.h"

#include <system_error>

#include "platform/foundation/Bundle.h"
#include "system/Session.h"

namespace platform::appkit {

using skelvane::system::Session;

Application& Application::shared() {
    static Application application;
    return application;
}

void Application::activateIgnoringOtherApps(bool) {
    auto& session = Session::current();
    if (auto* self = session.applications.findByPid(session.skelvane.pid())) {
        session.note("appkit", "Skelvane activates itself");
        session.applications.activate(self);
    }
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

void Application::terminate(const void*) {
    Session::current().terminateSkelvane();
}

}  // namespace platform::appkit
