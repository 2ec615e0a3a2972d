#pragma once

#include <variant>

#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// Each parses one line inside a block, which holds at least one token and is not `end`.

// `down CHORD [marked]`, `up CHORD [marked]` or `flags MODS`.
std::variant<DeliveredEvent, ParseError> parseDeliveredEntry(const TokenLine& line);

// A string alone.
std::variant<TextLine, ParseError> parseTextEntry(const TokenLine& line);

// `"TITLE" [symbol "SYMBOL"] [disabled]`, or `---` for a separator.
std::variant<MenuEntry, ParseError> parseMenuEntry(const TokenLine& line);

}  // namespace skelvane::scenario
