#include "platform/accessibility/Trust.h"

#include "system/Session.h"

namespace platform::accessibility {

bool isProcessTrustedWithOptions(const TrustCheckOptions& options) {
    auto& session = skelvane::system::Session::current();
    auto prompt = options.find(trustedCheckOptionPrompt);
    const bool trusted = session.trust.trusted;
    if (prompt != options.end() && prompt->second && !trusted) {
        ++session.trust.prompts;
        session.note("accessibility", "the system shows the trust prompt");
    }
    session.note("accessibility", trusted ? "trust query: trusted" : "trust query: not trusted");
    return trusted;
}

}  // namespace platform::accessibility
