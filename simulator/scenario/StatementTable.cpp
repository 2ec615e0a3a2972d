#include "simulator/scenario/StatementTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

namespace {

struct Batch {
    std::string_view capability;
    std::vector<StatementForm> forms;
};

// Filled while the program starts, before anything parses; read only after that.
std::vector<Batch>& batches() {
    static std::vector<Batch> all;
    return all;
}

std::vector<StatementForm>& table() {
    static std::vector<StatementForm> forms;
    return forms;
}

// The form's words are `words`, or start with them and a blank.
bool isUnder(const StatementForm& form, std::string_view words) {
    return form.words.starts_with(words) &&
           (form.words.size() == words.size() || form.words[words.size()] == ' ');
}

bool anyUnder(std::string_view words, bool (*test)(const StatementForm&)) {
    return std::any_of(table().begin(), table().end(), [&](const StatementForm& form) {
        return isUnder(form, words) && form.parse != nullptr && test(form);
    });
}

const StatementForm* findForm(std::string_view words, bool parser) {
    for (const StatementForm& form : table()) {
        if (form.words == words && (form.parse != nullptr) == parser) {
            return &form;
        }
    }
    return nullptr;
}

// The words that may follow `words`, as an error lists them.
std::string followingWords(std::string_view words) {
    std::vector<std::string_view> next;
    for (const StatementForm& form : table()) {
        if (form.parse == nullptr || !isUnder(form, words) || form.words.size() == words.size()) {
            continue;
        }
        std::string_view rest = form.words.substr(words.size() + 1);
        rest = rest.substr(0, rest.find(' '));
        if (std::find(next.begin(), next.end(), rest) == next.end()) {
            next.push_back(rest);
        }
    }
    std::string list;
    for (std::size_t index = 0; index < next.size(); ++index) {
        if (index > 0) {
            list += index + 1 == next.size() ? " or " : ", ";
        }
        list += '"';
        list += next[index];
        list += '"';
    }
    return list;
}

// Whether `words` names a form, or starts the words of one, on this line.
bool leadsToForm(std::string_view words, const ArgumentReader& reader) {
    for (const StatementForm& form : table()) {
        if (form.parse == nullptr || !isUnder(form, words)) {
            continue;
        }
        // The word is taken for this form only with something after it.
        if (form.words.size() == words.size() && form.onlyWithArguments && reader.remaining() < 2) {
            continue;
        }
        return true;
    }
    return false;
}

}  // namespace

StatementRegistration::StatementRegistration(std::string_view capability,
                                             std::initializer_list<StatementForm> forms) {
    for (const StatementForm& form : forms) {
        for (const StatementForm& known : table()) {
            if (known.words == form.words && (known.parse != nullptr) == (form.parse != nullptr)) {
                std::fprintf(stderr, "statement \"%.*s\" is registered twice\n",
                             static_cast<int>(form.words.size()), form.words.data());
                std::abort();
            }
        }
    }
    auto& all = batches();
    const auto at = std::upper_bound(
        all.begin(), all.end(), capability,
        [](std::string_view name, const Batch& batch) { return name < batch.capability; });
    all.insert(at, Batch{capability, std::vector<StatementForm>(forms)});
    table().clear();
    for (const Batch& batch : all) {
        table().insert(table().end(), batch.forms.begin(), batch.forms.end());
    }
}

std::vector<StatementForm> statementForms() {
    return table();
}

Result<ParsedStatement, ParseError> parseStatement(const TokenLine& line,
                                                   const StatementContext& context) {
    const Token& first = line.tokens.front();
    ArgumentReader reader(line);
    // The words read so far; the empty words lead to every statement.
    std::string words;
    while (true) {
        const Token* next = reader.peek();
        std::string longer = words;
        if (next != nullptr && next->kind == Token::Kind::word) {
            if (!longer.empty()) {
                longer += ' ';
            }
            longer += next->text;
        }
        if (longer.size() == words.size() || !leadsToForm(longer, reader)) {
            break;
        }
        const int column = next->column;
        reader.takeWord(next->text);
        words = std::move(longer);
        const auto failure = [&](const std::string& why) {
            return err(ParseError{line.number, column, quoteForMessage(words) + why});
        };
        if (context.insideTogether &&
            !anyUnder(words, [](const StatementForm& form) { return form.inTogether; })) {
            return failure(" is not allowed inside \"together\"");
        }
        if (context.launched &&
            !anyUnder(words, [](const StatementForm& form) { return !form.setup; })) {
            return failure(" must come before \"launch\"");
        }
    }
    const StatementForm* form = findForm(words, true);
    if (form == nullptr) {
        const StatementForm* group = findForm(words, false);
        const Token* next = reader.peek();
        if (words.empty()) {
            // The first token is a string, or a word that starts no statement.
            if (first.kind == Token::Kind::word) {
                return err(ParseError{line.number, first.column,
                                      "unknown statement " + quoteForMessage(first.text)});
            }
            reader.expected("a statement");
        } else if (group != nullptr && !group->unknown.empty() && next != nullptr &&
                   next->kind == Token::Kind::word) {
            reader.fail("unknown " + std::string(group->unknown) + " " +
                        quoteForMessage(next->text));
        } else if (group != nullptr && !group->expected.empty()) {
            reader.expected(group->expected);
        } else {
            reader.expected(followingWords(words));
        }
        return err(*reader.error());
    }
    StatementInput in{reader, context, line.number, first.column};
    std::optional<StatementBody> body = form->parse(in);
    if (body && reader.finish()) {
        return ParsedStatement{Statement{line.number, first.column, std::move(*body)},
                               in.opensBlock, quoteForMessage(words)};
    }
    if (const auto& error = reader.error()) {
        return err(*error);
    }
    // Every parser that returns nothing has recorded why; this keeps a slip from passing.
    return err(ParseError{line.number, first.column, "invalid statement"});
}

}  // namespace skelvane::scenario
