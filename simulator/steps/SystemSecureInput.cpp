// `system secure-input on|off`: another process (a password field, a terminal with secure
// keyboard entry) turns Secure Event Input on or off. While it is on, no tap sees key presses.
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

namespace {

struct SystemSecureInput {
    bool on = false;
    bool operator==(const SystemSecureInput&) const = default;

    std::string describe() const { return "system secure-input " + word(onOffWords, on); }

    simulator::Outcome run(const simulator::Step& step) const {
        step.session().events.setSecureInput(on);
        return step.settleHere();
    }
};

std::optional<StatementBody> read(StatementInput& in) {
    const auto on = in.reader.choose(onOffWords);
    return on ? std::optional<StatementBody>{SystemSecureInput{*on}} : std::nullopt;
}

const StatementRegistration registration{"keyboard-secure-input",
                                         {{.words = "system secure-input", .parse = read}}};

}  // namespace

}  // namespace skelvane::scenario
