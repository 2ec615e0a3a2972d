// `loginitem approve`: the user switches Skelvane on in System Settings > Login Items. An item
// that waits for approval is enabled, and later registrations are enabled at once.
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

namespace {

struct LoginItemApprove {
    bool operator==(const LoginItemApprove&) const = default;

    std::string describe() const { return "loginitem approve"; }

    simulator::Outcome run(const simulator::Step& step) const {
        step.session().loginItems.approve();
        return step.settleHere();
    }
};

std::optional<StatementBody> read(StatementInput&) {
    return StatementBody{LoginItemApprove{}};
}

const StatementRegistration registration{"login-approve",
                                         {{.words = "loginitem approve", .parse = read}}};

}  // namespace

}  // namespace skelvane::scenario
