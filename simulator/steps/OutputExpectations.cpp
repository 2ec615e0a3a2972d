/*
 * Parses, prints and runs the statements that check files, stdout and opened addresses. The
 * registration ties each phrase to a reader, which turns the arguments into a statement body.
 * describe writes a body back in statement form, while run compares it with the session and
 * returns an empty Outcome on a match or the result of step.expected otherwise. A body that takes
 * a block leaves its reader without entries, and addLine fills it afterwards.
 */
#include "simulator/steps/OutputExpectations.h"

#include "simulator/BlockComparison.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/StatementText.h"

namespace skelvane::scenario {

using simulator::BlockWording;
using simulator::compareBlock;
using simulator::Failure;
using simulator::Outcome;
using simulator::Step;

namespace {

using Body = std::optional<StatementBody>;

// Only the content is tested although the path is dereferenced too, so this counts on the reader
// giving no string once the path has failed.
Body readExpectFile(StatementInput& in) {
    auto path = in.reader.path();
    auto content = in.reader.string("the content as a string");
    return content ? Body{ExpectFile{std::move(*path), std::move(*content)}} : std::nullopt;
}

Body readExpectNoFile(StatementInput& in) {
    auto path = in.reader.path();
    return path ? Body{ExpectNoFile{std::move(*path)}} : std::nullopt;
}

Body readExpectStdout(StatementInput& in) {
    return nothingOrBlock(in) ? Body{ExpectStdout{}} : std::nullopt;
}

// Accepts three forms: one string on the same line, the word `nothing`, or the end of the line,
// which announces a block of strings. The first two leave opensBlock alone.
Body readExpectOpened(StatementInput& in) {
    ArgumentReader& reader = in.reader;
    if (const Token* token = reader.peek();
        token != nullptr && token->kind == Token::Kind::string) {
        // The column is copied before the string is read, since that read moves the reader past
        // the peeked token.
        const int column = token->column;
        auto url = reader.string("a string");
        return ExpectOpened{{TextLine{in.lineNumber, column, std::move(*url)}}};
    }
    if (reader.takeWord("nothing")) {
        return ExpectOpened{};
    }
    // Anything left here is neither a string nor `nothing`, so only an empty rest of the line may
    // open a block.
    if (!reader.atEnd()) {
        return reader.expected("a string, \"nothing\" or the end of the line");
    }
    in.opensBlock = true;
    return ExpectOpened{};
}

const StatementRegistration registration{"output-expectations",
                                         {
                                             {.words = "expect file", .parse = readExpectFile},
                                             {.words = "expect no file", .parse = readExpectNoFile},
                                             {.words = "expect stdout", .parse = readExpectStdout},
                                             {.words = "expect opened", .parse = readExpectOpened},
                                         }};

}  // namespace

std::string ExpectFile::describe() const {
    return "expect file " + quoteAsSource(path) + " " + quoteAsSource(content);
}

std::string ExpectNoFile::describe() const {
    return "expect no file " + quoteAsSource(path);
}

std::string ExpectStdout::describe() const {
    if (lines.empty()) {
        return "expect stdout nothing";
    }
    return describeBlock("expect stdout", lines, describeTextLine);
}

std::string ExpectOpened::describe() const {
    if (urls.empty()) {
        return "expect opened nothing";
    }
    // A block with a single entry is also printed in the one-line form, which parses to a body
    // with the same one address.
    if (urls.size() == 1) {
        return "expect opened " + quoteAsSource(urls.front().text);
    }
    return describeBlock("expect opened", urls, describeTextLine);
}

Outcome ExpectFile::run(const Step& step) const {
    system::Session& session = step.session();
    const std::string want = "file " + path + " " + quoteAsSource(content);
    auto got = session.sandbox.readFile(path);
    // A file that can't be read counts as an unmet expectation, with the read error standing where
    // the content would be.
    if (!got) {
        return step.expected(want, got.error());
    }
    return *got == content ? Outcome{} : step.expected(want, quoteForMessage(*got));
}

Outcome ExpectNoFile::run(const Step& step) const {
    system::Session& session = step.session();
    return session.sandbox.exists(path) ? step.expected("no file " + path, "an item at " + path)
                                        : Outcome{};
}

Outcome ExpectStdout::run(const Step& step) const {
    system::Session& session = step.session();
    const auto got = session.standardOutput.takeUnchecked();
    return compareBlock(
        step.line(), lines, got,
        [](const TextLine& want, const std::string& line) { return want.text == line; },
        [](const TextLine& want) { return quoteAsSource(want.text); },
        [](const std::string& line) { return quoteAsSource(line); },
        BlockWording{"nothing", "nothing more", "nothing on stdout", "nothing more on stdout"});
}

// Only the url of each opened record is compared and quoted; whatever else the record holds has no
// effect on the result.
Outcome ExpectOpened::run(const Step& step) const {
    system::Session& session = step.session();
    const auto got = session.urlHandlers.takeUnchecked();
    return compareBlock(
        step.line(), urls, got,
        [](const TextLine& want, const system::UrlHandlers::Opened& opened) {
            return want.text == opened.url;
        },
        [](const TextLine& want) { return quoteAsSource(want.text); },
        [](const system::UrlHandlers::Opened& opened) { return quoteAsSource(opened.url); },
        BlockWording{"nothing opened", "nothing more", "nothing opened", "nothing more opened"});
}

}  // namespace skelvane::scenario
