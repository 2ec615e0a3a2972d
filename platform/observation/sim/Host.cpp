#include "platform/observation/Host.h"

#include "system/Announcements.h"
#include "system/Services.h"

namespace platform::observation::host {

namespace services = skelvane::system::services;

// Model objects also live outside a session, in tests of their own; they tell no one then.
void announced(const char* property) {
    if (services::available()) {
        services::announcements().announced(property);
    }
}

void assigned(const char* property, bool value) {
    if (services::available()) {
        services::announcements().assigned(property, value);
    }
}

}  // namespace platform::observation::host
