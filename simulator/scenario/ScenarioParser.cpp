#include "simulator/scenario/ScenarioParser.h"

#include <optional>

#include "simulator/scenario/ArgumentReader.h"
#include "simulator/scenario/BlockEntryParser.h"
#include "simulator/scenario/LineTokenizer.h"
#include "simulator/scenario/QueuedInput.h"
#include "simulator/scenario/StatementParser.h"

namespace skelvane::scenario {

namespace {

// How the block's opening statement reads in messages.
std::string_view blockName(const StatementBody& body) {
    if (std::holds_alternative<Together>(body)) {
        return "\"together\"";
    }
    if (std::holds_alternative<ExpectDelivered>(body)) {
        return "\"expect delivered\"";
    }
    if (std::holds_alternative<ExpectStdout>(body)) {
        return "\"expect stdout\"";
    }
    if (std::holds_alternative<ExpectMenu>(body)) {
        return "\"expect menu\"";
    }
    return "\"expect opened\"";
}

using Step = Result<void, ParseError>;

template <typename Entry, typename Parse>
Step addEntry(std::vector<Entry>& entries, const TokenLine& line, Parse parse) {
    auto entry = parse(line);
    if (!entry) {
        return err(std::move(entry).error());
    }
    entries.push_back(std::move(entry).value());
    return {};
}

class Parser {
  public:
    ParseResult run(std::string_view text) {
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
                ParseError{open_->line, open_->column,
                           std::string(blockName(open_->body)) + " has no matching \"end\""});
        }
        return std::move(scenario_);
    }

  private:
    Step parseLine(std::string_view text, int number) {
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
        StatementBody& body = open_->body;
        if (auto* together = std::get_if<Together>(&body)) {
            return addStatement(line, together->statements, true);
        }
        if (auto* delivered = std::get_if<ExpectDelivered>(&body)) {
            return addEntry(delivered->events, line, parseDeliveredEntry);
        }
        if (auto* output = std::get_if<ExpectStdout>(&body)) {
            return addEntry(output->lines, line, parseTextEntry);
        }
        if (auto* menu = std::get_if<ExpectMenu>(&body)) {
            return addEntry(menu->entries, line, parseMenuEntry);
        }
        return addEntry(std::get<ExpectOpened>(body).urls, line, parseTextEntry);
    }

    Step addStatement(const TokenLine& line, std::vector<Statement>& into, bool insideTogether) {
        auto parsed = parseStatement(line, StatementContext{insideTogether, launched_, menuOpen_});
        if (!parsed) {
            return err(std::move(parsed).error());
        }
        ParsedStatement& statement = *parsed;
        if (insideTogether) {
            const std::int64_t adds = queuedInputs(statement.statement.body);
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
        const StatementBody& body = statement.statement.body;
        if (std::holds_alternative<Launch>(body)) {
            launched_ = true;
        }
        if (std::holds_alternative<MenuOpen>(body)) {
            menuOpen_ = true;
        } else if (std::holds_alternative<MenuClose>(body) ||
                   std::holds_alternative<MenuChoose>(body)) {
            menuOpen_ = false;
        }
        if (statement.opensBlock) {
            open_ = std::move(statement.statement);
        } else {
            into.push_back(std::move(statement.statement));
        }
        return {};
    }

    Scenario scenario_;
    // The block being read; blocks do not nest, since `together` admits no block statement.
    std::optional<Statement> open_;
    // What the open `together` block queues so far.
    std::int64_t queuedInTogether_ = 0;
    bool launched_ = false;
    // Whether the menu is open at this point of the file. Only `menu open` opens it and only
    // `menu close` and `menu choose` close it (Quit is chosen from the menu), so this is exact.
    bool menuOpen_ = false;
};

}  // namespace

ParseResult parseScenario(std::string_view text) {
    return Parser().run(text);
}

}  // namespace skelvane::scenario
