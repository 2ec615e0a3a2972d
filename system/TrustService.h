#pragma once

#include "system/ChangeFeed.h"
#include "system/Journal.h"

namespace skelvane::system {

// The Accessibility trust setting of Skelvane's bundle, and how often Skelvane asked the system
// to prompt the user for it.
class TrustService {
  public:
    explicit TrustService(Journal journal, ChangeFeed* changes = nullptr)
        : journal_(journal), changes_(changes) {}

    bool trusted() const { return trusted_; }
    void setTrusted(bool trusted) {
        trusted_ = trusted;
        if (changes_ != nullptr) {
            changes_->raise(ChangeFeed::trust);
        }
    }
    int prompts() const { return prompts_; }

    // Skelvane's question whether it is trusted. With `prompt` and no trust, the system shows the
    // prompt; it shows it again on every such question, however often Skelvane asks.
    bool query(bool prompt) {
        if (prompt && !trusted_) {
            ++prompts_;
            journal_.note("accessibility", "the system shows the trust prompt");
        }
        journal_.note("accessibility",
                      trusted_ ? "trust query: trusted" : "trust query: not trusted");
        return trusted_;
    }

  private:
    Journal journal_;
    ChangeFeed* changes_;
    bool trusted_ = false;
    int prompts_ = 0;
};

}  // namespace skelvane::system
