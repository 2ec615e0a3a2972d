#include "platform/foundation/Bundle.h"

#include "system/Preferences.h"
#include "system/Services.h"

namespace platform::foundation {

const std::filesystem::path& Bundle::bundlePath() const {
    return skelvane::system::services::preferences().bundlePath;
}

}  // namespace platform::foundation
