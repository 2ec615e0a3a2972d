#include "platform/foundation/Locale.h"

#include "system/Preferences.h"
#include "system/Services.h"

namespace platform::foundation {

std::string preferredLanguage() {
    return skelvane::system::services::preferences().language;
}

}  // namespace platform::foundation
