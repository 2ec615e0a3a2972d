#include "simulator/steps/FinderStatements.h"

#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

using simulator::Failure;
using simulator::Outcome;
using simulator::Step;

namespace {

using Body = std::optional<StatementBody>;

Body readFinderOpen(StatementInput& in) {
    auto path = in.reader.folderToOpen();
    return path ? Body{FinderOpen{std::move(*path)}} : std::nullopt;
}

Body readFinderSelect(StatementInput& in) {
    auto names = in.reader.itemNames(maximumSelectedNames, maximumSelectedBytes);
    return names ? Body{FinderSelect{std::move(*names)}} : std::nullopt;
}

const StatementRegistration registration{"finder",
                                         {
                                             {.words = "finder open", .parse = readFinderOpen},
                                             {.words = "finder select", .parse = readFinderSelect},
                                         }};

}  // namespace

std::string FinderOpen::describe() const {
    return "finder open " + (path.empty() ? std::string(".") : quoteAsSource(path));
}

std::string FinderSelect::describe() const {
    std::string out = "finder select";
    for (const std::string& name : names) {
        out += ' ';
        out += quoteAsSource(name);
    }
    return out;
}

Outcome FinderOpen::run(const Step& step) const {
    system::Session& session = step.session();
    if (auto opened = session.finder().open(path); !opened) {
        return step.fail(opened.error());
    }
    return step.settleHere();
}

Outcome FinderSelect::run(const Step& step) const {
    system::Session& session = step.session();
    if (auto selected = session.finder().select(names); !selected) {
        return step.fail(selected.error());
    }
    return step.settleHere();
}

}  // namespace skelvane::scenario
