#pragma once

#include <string>

namespace skelvane::system {

// The login-item service's record of Skelvane's bundle, what its next register and unregister
// calls will do, and how often Skelvane called each.
struct LoginItemStore {
    enum class Status { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };
    enum class Outcome { ok, approval, fail };

    Status status = Status::notRegistered;
    Outcome registerOutcome = Outcome::ok;
    std::string registerError;
    Outcome unregisterOutcome = Outcome::ok;
    std::string unregisterError;
    int registerCalls = 0;
    int unregisterCalls = 0;
};

}  // namespace skelvane::system
