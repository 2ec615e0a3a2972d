#pragma once

#include <string>

#include "common/Result.h"
#include "system/ChangeFeed.h"
#include "system/Journal.h"

namespace skelvane::system {

// The login-item service's record of Skelvane's bundle. A scenario sets the status and what the
// next register and unregister calls will do; the service counts how often Skelvane called each.
class LoginItemService {
  public:
    enum class Status { notRegistered, enabled, requiresApproval, notFound };
    enum class Outcome { ok, approval, fail };

    explicit LoginItemService(Journal journal, ChangeFeed* changes = nullptr)
        : journal_(journal), changes_(changes) {}

    // Each fails with the error text the service reports when it refuses, and changes the status
    // only when it does not.
    Result<void> registerSkelvane() {
        ++registerCalls;
        raise();
        switch (registerOutcome) {
            case Outcome::ok:
                status = Status::enabled;
                journal_.note("login items", "registered Skelvane: enabled");
                return {};
            case Outcome::approval:
                status = Status::requiresApproval;
                journal_.note("login items", "registered Skelvane: requires the user's approval");
                return {};
            case Outcome::fail:
                break;
        }
        journal_.note("login items", "refused to register Skelvane: " + registerError);
        return err(registerError);
    }

    Result<void> unregisterSkelvane() {
        ++unregisterCalls;
        raise();
        if (unregisterOutcome != Outcome::fail) {
            status = Status::notRegistered;
            journal_.note("login items", "unregistered Skelvane");
            return {};
        }
        journal_.note("login items", "refused to unregister Skelvane: " + unregisterError);
        return err(unregisterError);
    }

    Status status = Status::notRegistered;
    Outcome registerOutcome = Outcome::ok;
    std::string registerError;
    Outcome unregisterOutcome = Outcome::ok;
    std::string unregisterError;
    int registerCalls = 0;
    int unregisterCalls = 0;

  private:
    void raise() const {
        if (changes_ != nullptr) {
            changes_->raise(ChangeFeed::loginItem);
        }
    }

    Journal journal_;
    ChangeFeed* changes_;
};

}  // namespace skelvane::system
