#include "platform/appkit/Application.h"

#include "system/Services.h"

namespace platform::appkit {

void Application::activateIgnoringOtherApps(bool) {
    skelvane::system::services::activateSkelvane();
}

void Application::terminate(const void*) {
    skelvane::system::services::terminateSkelvane();
}

}  // namespace platform::appkit
