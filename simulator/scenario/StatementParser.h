#pragma once

#include "common/Result.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// Where in the file a statement stands.
struct StatementContext {
    bool insideTogether = false;
    bool launched = false;  // a `launch` came earlier in the file
    bool menuOpen =
        false;  // a `menu open` came earlier, and no `menu close` or `menu choose` since
};

struct ParsedStatement {
    Statement statement;
    // The statement starts a block whose lines run to `end`: `together`, and `expect delivered`,
    // `expect stdout`, `expect menu` and `expect opened` with nothing after their keyword.
    bool opensBlock = false;
};

// Parses one statement line, which holds at least one token and is not `end`.
Result<ParsedStatement, ParseError> parseStatement(const TokenLine& line,
                                                   const StatementContext& context);

}  // namespace skelvane::scenario
