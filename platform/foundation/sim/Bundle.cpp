#include "platform/foundation/Bundle.h"

#include "system/Preferences.h"
#include "system/Services.h"

namespace platform::foundation {

std::filesystem::path Bundle::bundlePath() const {
    return skelvane::system::services::preferences().bundlePath;
}

}  // namespace platform::foundation
