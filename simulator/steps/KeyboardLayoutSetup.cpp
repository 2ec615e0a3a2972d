// `keyboard layout NAME`, before `launch`: the keyboard layout the user has selected. Key codes
// stay positions of the ANSI keyboard; the character a key types comes from the layout.
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/steps/KeyboardLayoutWords.h"

namespace skelvane::scenario {

namespace {

struct KeyboardLayoutSetup {
    system::KeyboardLayout::Id layout = system::KeyboardLayout::Id::us;
    bool operator==(const KeyboardLayoutSetup&) const = default;

    std::string describe() const { return "keyboard layout " + word(keyboardLayoutWords, layout); }

    simulator::Outcome run(const simulator::Step& step) const {
        step.session().inputSources.setLayout(layout);
        step.session().note("input sources",
                            "the keyboard layout is " + word(keyboardLayoutWords, layout));
        return step.settleHere();
    }
};

std::optional<StatementBody> read(StatementInput& in) {
    const auto layout = in.reader.choose(keyboardLayoutWords);
    return layout ? std::optional<StatementBody>{KeyboardLayoutSetup{*layout}} : std::nullopt;
}

const StatementRegistration registration{
    "keyboard-layout", {{.words = "keyboard layout", .parse = read, .setup = true}}};

}  // namespace

}  // namespace skelvane::scenario
