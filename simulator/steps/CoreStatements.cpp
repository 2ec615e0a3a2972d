// The statements of the language itself: `together`, and the group of every `expect`.
#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/StatementText.h"
#include "simulator/scenario/Together.h"

namespace skelvane::scenario {

namespace {

std::optional<StatementBody> readTogether(StatementInput& in) {
    in.opensBlock = true;
    return Together{};
}

const StatementRegistration registration{
    "core",
    {
        {.words = "together", .parse = readTogether},
        {.words = "expect",
         .expected = "an expectation such as \"cutmode\" or \"delivered\"",
         .unknown = "expectation"},
    }};

}  // namespace

std::string Together::describe() const {
    return describeBlock("together", statements,
                         [](const Statement& inner) { return scenario::describe(inner.body); });
}

simulator::Outcome Together::run(const simulator::Step& step) const {
    for (const Statement& inner : statements) {
        if (auto outcome = step.runInside(inner); !outcome) {
            return outcome;
        }
    }
    return step.settle();
}

}  // namespace skelvane::scenario
