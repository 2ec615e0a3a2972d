// `keyboard switch NAME`: the user selects another keyboard layout while the session runs; the
// applications that observe the selected input source are told in a later piece of work.
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/steps/KeyboardLayoutWords.h"

namespace skelvane::scenario {

namespace {

struct KeyboardSwitch {
    system::KeyboardLayout::Id layout = system::KeyboardLayout::Id::us;
    bool operator==(const KeyboardSwitch&) const = default;

    std::string describe() const { return "keyboard switch " + word(keyboardLayoutWords, layout); }

    simulator::Outcome run(const simulator::Step& step) const {
        step.session().inputSources.selectLayout(layout);
        return step.settleHere();
    }
};

std::optional<StatementBody> read(StatementInput& in) {
    const auto layout = in.reader.choose(keyboardLayoutWords);
    return layout ? std::optional<StatementBody>{KeyboardSwitch{*layout}} : std::nullopt;
}

const StatementRegistration registration{"keyboard-switch",
                                         {{.words = "keyboard switch", .parse = read}}};

}  // namespace

}  // namespace skelvane::scenario
