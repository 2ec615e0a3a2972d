// `pasteboard written-by APP`: another application (a clipboard manager, a text editor) writes
// the general pasteboard: its change count rises, and it holds no file of Finder's any more.
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

namespace {

struct PasteboardWrittenBy {
    AppRef app;
    bool operator==(const PasteboardWrittenBy&) const = default;

    std::string describe() const { return "pasteboard written-by " + app.text; }

    simulator::Outcome run(const simulator::Step& step) const {
        auto writer = step.resolve(app);
        if (!writer) {
            return step.fail(writer.error());
        }
        step.session().note("pasteboard", step.appName(*writer) + " writes the pasteboard");
        step.session().pasteboard.writeOther();
        return step.settleHere();
    }
};

std::optional<StatementBody> read(StatementInput& in) {
    auto app = in.reader.application(false);
    return app ? std::optional<StatementBody>{PasteboardWrittenBy{std::move(*app)}} : std::nullopt;
}

const StatementRegistration registration{"pasteboard-written-by",
                                         {{.words = "pasteboard written-by", .parse = read}}};

}  // namespace

}  // namespace skelvane::scenario
