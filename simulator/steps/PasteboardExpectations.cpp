// `expect pasteboard changes N`: how many times the general pasteboard's change count rose since
// the previous `expect pasteboard changes` of the run, or since the session began, when the
// pasteboard is empty and its count is 0. Every write adds one, so this counts writes: each copy
// by Finder, Skelvane's synthetic one too, and nothing else.
#include <cstdint>
#include <optional>
#include <string>

#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

namespace {

// The change count at the previous check.
struct CheckedChangeCount {
    std::int64_t count = 0;
};

struct ExpectPasteboardChanges {
    Count count = 0;
    bool operator==(const ExpectPasteboardChanges&) const = default;

    std::string describe() const {
        std::string text = "expect pasteboard changes ";
        text += std::to_string(count);
        return text;
    }

    simulator::Outcome run(const simulator::Step& step) const {
        auto& checked = step.kept<CheckedChangeCount>();
        const std::int64_t now = step.session().pasteboard.changeCount();
        const std::int64_t rose = now - checked.count;
        checked.count = now;
        if (rose == count) {
            return {};
        }
        return step.expected("pasteboard changes " + std::to_string(count),
                             "pasteboard changes " + std::to_string(rose));
    }
};

std::optional<StatementBody> read(StatementInput& in) {
    const auto count = in.reader.count();
    return count ? std::optional<StatementBody>{ExpectPasteboardChanges{*count}} : std::nullopt;
}

const StatementRegistration registration{"pasteboard",
                                         {{.words = "expect pasteboard changes", .parse = read}}};

}  // namespace

}  // namespace skelvane::scenario
