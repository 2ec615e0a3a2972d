#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "simulator/scenario/ArgumentReader.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// What a statement's parser works with: the line's reader, positioned after the statement's
// words, and where the statement stands. Once one read fails every later one fails too, so a
// parser may read all its arguments and check only the last before using them all.
struct StatementInput {
    ArgumentReader& reader;
    const StatementContext& context;
    int lineNumber = 0;
    int column = 0;  // of the statement's first word
    // Set by a parser whose statement starts a block whose lines run to `end`.
    bool opensBlock = false;
    // An error about the statement as a whole, at its first word; nullopt.
    std::nullopt_t failAtStart(std::string message) {
        return reader.failAt(column, std::move(message));
    }
};

using StatementParse = std::optional<StatementBody> (*)(StatementInput&);

// One form of the scenario language, keyed by its words (`"expect window"`, `"key down"`),
// which the statement's line starts with. A form with no parser is a group: it only says how
// an error about the word after its own words reads.
struct StatementForm {
    std::string_view words;
    StatementParse parse = nullptr;
    bool inTogether = false;  // may stand inside `together`
    bool setup = false;       // must come before `launch`
    // The last word is also an argument of the shorter form (`key down` alone is the arrow
    // key): it names this form only when more follows.
    bool onlyWithArguments = false;
    // For a group: what it wants after its words, and what an unknown word there is called.
    // Without them the error lists the words that may follow.
    std::string_view expected = {};
    std::string_view unknown = {};
};

// Adds `forms` to the one table of statements. Each capability registers its statements with a
// namespace-scope object of its own; `capability` orders the batches (and so the words an error
// lists), and the forms keep their order within it. A new statement is one new file under
// simulator/steps/ holding its type (see StatementBody), its parser and its registration, as
// steps/PasteboardExpectations.cpp does; the build picks the file up.
class StatementRegistration {
  public:
    StatementRegistration(std::string_view capability, std::initializer_list<StatementForm> forms);
};

// Every registered form, batches in order of their capability's name.
std::vector<StatementForm> statementForms();

struct ParsedStatement {
    Statement statement;
    // The statement starts a block whose lines run to `end`: `together`, and `expect delivered`,
    // `expect stdout`, `expect menu` and `expect opened` with nothing after their words.
    bool opensBlock = false;
    // The words of the form that read it, quoted: `"expect delivered"`.
    std::string name;
};

// Parses one statement line, which holds at least one token and is not `end`, by the form its
// words name.
Result<ParsedStatement, ParseError> parseStatement(const TokenLine& line,
                                                   const StatementContext& context);

}  // namespace skelvane::scenario
