#pragma once

#include <string>

#include "simulator/scenario/Scenario.h"

namespace skelvane::scenario {

// Scenario source for a statement in canonical form, for traces: `key cmd+c`, `wait 100ms`,
// `folder "docs"` (paths, names and keys always quoted). A block spans several lines: its
// contents indented by four spaces, then `end`; an empty `expect delivered`, `expect stdout` or
// `expect opened` is written on one line with `nothing`. Parsing the text gives the statement
// back.
std::string describe(const StatementBody& body);
std::string describe(const Statement& statement);

// A block: its opening line `head`, each entry as `describeEntry` writes it indented, then `end`.
template <typename Entries, typename Describe>
std::string describeBlock(std::string head, const Entries& entries, Describe describeEntry) {
    for (const auto& entry : entries) {
        head += "\n    ";
        head += describeEntry(entry);
    }
    head += "\nend";
    return head;
}

}  // namespace skelvane::scenario
