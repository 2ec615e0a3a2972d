#pragma once

#include <string>

#include "common/Result.h"
#include "system/ChangeFeed.h"
#include "system/Journal.h"

namespace skelvane::system {

// The login-item service's record of Skelvane's bundle. A scenario sets the status and what the
// next register and unregister calls will do; the service counts how often Skelvane called each.
// An item that requires approval stays so, however often it is registered, until the user
// approves it.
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
                // An item waiting for the user's approval goes on waiting: registering again
                // approves nothing.
                if (status == Status::requiresApproval && !approved_) {
                    journal_.note("login items",
                                  "registered Skelvane: still requires the user's approval");
                    return {};
                }
                status = Status::enabled;
                journal_.note("login items", "registered Skelvane: enabled");
                return {};
            case Outcome::approval:
                if (approved_) {
                    status = Status::enabled;
                    journal_.note("login items", "registered Skelvane: enabled, as approved");
                    return {};
                }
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

    // The user switches Skelvane on in System Settings > Login Items: an item that waits for
    // approval is enabled, and later registrations are enabled at once.
    void approve() {
        raise();
        approved_ = true;
        if (status == Status::requiresApproval) {
            status = Status::enabled;
        }
        journal_.note("login items", "the user approved Skelvane in Login Items");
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
    bool approved_ = false;
};

}  // namespace skelvane::system
