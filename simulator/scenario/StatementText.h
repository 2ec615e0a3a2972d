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

// One line of a block, without indentation: `down cmd+c marked`, `flags none`.
std::string describe(const DeliveredEvent& event);
// `"Quit" symbol "power" disabled`, or `---`.
std::string describe(const MenuEntry& entry);

}  // namespace skelvane::scenario
