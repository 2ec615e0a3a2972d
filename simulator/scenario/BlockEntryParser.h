#pragma once

#include "common/Result.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// Each parses one line inside a block, which holds at least one token and is not `end`.

// `down CHORD [marked]`, `up CHORD [marked]` or `flags MODS`.
Result<DeliveredEvent, ParseError> parseDeliveredEntry(const TokenLine& line);

// A string alone.
Result<TextLine, ParseError> parseTextEntry(const TokenLine& line);

// `"TITLE" [symbol "SYMBOL"] [disabled]`, or `---` for a separator.
Result<MenuEntry, ParseError> parseMenuEntry(const TokenLine& line);

}  // namespace skelvane::scenario
