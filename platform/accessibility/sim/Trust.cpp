#include "platform/accessibility/Trust.h"

#include "system/Services.h"
#include "system/TrustService.h"

namespace platform::accessibility {

bool isProcessTrustedWithOptions(const TrustCheckOptions& options) {
    auto prompt = options.find(trustedCheckOptionPrompt);
    return skelvane::system::services::trust().query(prompt != options.end() && prompt->second);
}

}  // namespace platform::accessibility
