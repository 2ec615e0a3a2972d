#pragma once

#include <string_view>

#include "common/Result.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"

namespace skelvane::scenario {

using ParseResult = Result<Scenario, ParseError>;

// Parses the text of a scenario file. Any input gives a Scenario or the first error, in file
// order, with its line and byte column; nothing throws. Lines end with "\n", and a "\r" just
// before it (or at the end of the text) belongs to the line break.
ParseResult parseScenario(std::string_view text);

}  // namespace skelvane::scenario
