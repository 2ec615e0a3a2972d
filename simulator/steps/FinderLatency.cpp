// `finder latency DURATION`: from here on, Finder acts on each key event that long after it was
// delivered, as Finder does on a Mac, where it is a process of its own that handles its event
// queue on its own main thread while Skelvane's tap has long seen the next event. Allowed
// anywhere; 0, the default, acts at delivery. Events keep their order.
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/Duration.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

namespace {

struct FinderLatency {
    Nanoseconds lag = 0;
    bool operator==(const FinderLatency&) const = default;

    std::string describe() const { return "finder latency " + formatDuration(lag); }

    simulator::Outcome run(const simulator::Step& step) const {
        auto& session = step.session();
        session.finder().setHandlingLag(session.mainThread, lag);
        std::string text = "Finder acts on each key event ";
        text += system::formatTime(lag);
        text += " after its delivery";
        session.note("finder", text);
        return step.settleHere();
    }
};

std::optional<StatementBody> read(StatementInput& in) {
    const auto lag = in.reader.duration();
    return lag ? std::optional<StatementBody>{FinderLatency{*lag}} : std::nullopt;
}

const StatementRegistration registration{"finder-latency",
                                         {{.words = "finder latency", .parse = read}}};

}  // namespace

}  // namespace skelvane::scenario
