#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform::accessibility {

inline constexpr std::string_view trustedCheckOptionPrompt = "AXTrustedCheckOptionPrompt";

using TrustCheckOptions = std::map<std::string, bool, std::less<>>;

// Whether this process is trusted for Accessibility. With the prompt option true and the process
// untrusted, the system also asks the user to grant trust; without it nothing is shown.
bool isProcessTrustedWithOptions(const TrustCheckOptions& options);

}  // namespace platform::accessibility
