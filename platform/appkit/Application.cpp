#include "platform/appkit/Application.h"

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

void Application::terminate(const void*) {
    Session::current().terminateSkelvane();
}

}  // namespace platform::appkit
