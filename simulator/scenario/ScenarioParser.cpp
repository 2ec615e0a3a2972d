#include "simulator/scenario/ScenarioParser.h"

#include <optional>

#include "simulator/scenario/ArgumentReader.h"
#include "simulator/scenario/LineTokenizer.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/Together.h"

namespace skelvane::scenario {

namespace {

using LineResult = Result<void, ParseError>;

class Parser {
  public:
    ParseResult run(std::string_view text) {
        // A byte-order mark says how the file was saved; the words after it would read as
        // unknown statements that look right.
        if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
            return err(ParseError{1, 1,
                                  std::string("the file is UTF-16 (it starts with the byte-order "
                                              "mark ") +
                                      (text[0] == '\xFF' ? "FF FE" : "FE FF") +
                                      "); scenario files are UTF-8"});
        }
        if (text.starts_with("\xEF\xBB\xBF")) {
            return err(ParseError{1, 1,
                                  "the file starts with a byte-order mark (U+FEFF); scenario "
                                  "files are UTF-8 without one"});
        }
        std::size_t lineIndex = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            const bool last = end == std::string_view::npos;
            if (last) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (auto parsed = parseLine(line, positionOf(lineIndex)); !parsed) {
                return err(std::move(parsed).error());
            }
            if (last) {
                break;
            }
            start = end + 1;
            ++lineIndex;
        }
        if (open_) {
            return err(
                ParseError{open_->line, open_->column, openName_ + " has no matching \"end\""});
        }
        return std::move(scenario_);
    }

  private:
    LineResult parseLine(std::string_view text, int number) {
        auto tokenized = tokenizeLine(text, number);
        if (!tokenized) {
            return err(std::move(tokenized).error());
        }
        const TokenLine& line = *tokenized;
        if (line.tokens.empty()) {
            return {};
        }
        const Token& first = line.tokens.front();
        if (first.isWord("end")) {
            ArgumentReader reader(line);
            reader.takeWord("end");
            if (!reader.finish()) {
                return err(*reader.error());
            }
            if (!open_) {
                return err(ParseError{number, first.column, "\"end\" without an open block"});
            }
            scenario_.statements.push_back(std::move(*open_));
            open_.reset();
            return {};
        }
        if (!open_) {
            return addStatement(line, scenario_.statements, false);
        }
        if (auto* together = open_->body.get_if<Together>()) {
            return addStatement(line, together->statements, true);
        }
        return open_->body.addLine(line);
    }

    LineResult addStatement(const TokenLine& line, std::vector<Statement>& into,
                            bool insideTogether) {
        StatementContext context = context_;
        context.insideTogether = insideTogether;
        auto parsed = parseStatement(line, context);
        if (!parsed) {
            return err(std::move(parsed).error());
        }
        ParsedStatement& statement = *parsed;
        if (insideTogether) {
            const std::int64_t adds = statement.statement.body.queuedInputs();
            if (adds > maxQueuedInTogether - queuedInTogether_) {
                return err(ParseError{statement.statement.line, statement.statement.column,
                                      "\"together\" may queue at most " +
                                          std::to_string(maxQueuedInTogether) +
                                          " key events, activations and notices before it settles; "
                                          "this statement brings it past that"});
            }
            queuedInTogether_ += adds;
        } else {
            queuedInTogether_ = 0;
        }
        statement.statement.body.follow(context_);
        if (statement.opensBlock) {
            open_ = std::move(statement.statement);
            openName_ = std::move(statement.name);
        } else {
            into.push_back(std::move(statement.statement));
        }
        return {};
    }

    Scenario scenario_;
    // The block being read and its statement's words; blocks do not nest, since `together`
    // admits no block statement.
    std::optional<Statement> open_;
    std::string openName_;
    // What the open `together` block queues so far.
    std::int64_t queuedInTogether_ = 0;
    // What the statements so far have done (outside `together`, which changes none of it).
    StatementContext context_;
};

}  // namespace

ParseResult parseScenario(std::string_view text) {
    return Parser().run(text);
}

}  // namespace skelvane::scenario
