#include "platform/appkit/Workspace.h"

#include "system/Applications.h"
#include "system/Services.h"

namespace platform::appkit {

namespace services = skelvane::system::services;

Workspace& Workspace::shared() {
    static Workspace workspace;
    return workspace;
}

std::optional<RunningApplication> Workspace::frontmostApplication() const {
    // What this process has learned, not what the window server shows this instant.
    const auto* application = services::applications().knownFrontmost();
    if (application == nullptr) {
        return std::nullopt;
    }
    // Read on every keystroke: the identifier is kept again only when the application changed.
    static std::optional<RunningApplication> last;
    const auto& identifier = application->bundleIdentifier();
    const auto lastIdentifier = last ? last->bundleIdentifier() : std::nullopt;
    if (!last || last->processIdentifier() != application->pid() ||
        identifier.has_value() != lastIdentifier.has_value() ||
        (identifier && *identifier != *lastIdentifier)) {
        last.emplace(application->pid(),
                     identifier ? std::optional<std::string_view>(*identifier) : std::nullopt);
    }
    return last;
}

NotificationCenter& Workspace::notificationCenter() {
    return center_;
}

bool Workspace::openURL(const foundation::URL& url) {
    std::string scheme(url.scheme());
    for (char& c : scheme) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return services::openUrl(url.absoluteString(), scheme, std::string(url.path()),
                             std::string(url.query()));
}

void NotificationCenter::addObserverBlock(const void* observer, std::string_view name,
                                          std::function<void()> block) {
    // The workspace posts no other notification that this process can be told of.
    if (name == workspaceDidActivateApplicationNotification) {
        services::applications().addActivationObserver(observer, std::move(block));
    }
}

}  // namespace platform::appkit
