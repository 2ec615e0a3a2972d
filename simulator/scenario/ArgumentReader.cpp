#include "simulator/scenario/ArgumentReader.h"

#include <limits>

#include "common/RelativePath.h"
#include "platform/foundation/LanguageMatch.h"
#include "simulator/scenario/Decimal.h"
#include "simulator/scenario/Identifiers.h"
#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

using platform::foundation::maximumLanguageSubtagLength;
using platform::foundation::maximumLanguageSubtags;

bool ArgumentReader::takeWord(std::string_view word) {
    if (error_ || atEnd() || !line_.tokens[next_].isWord(word)) {
        return false;
    }
    ++next_;
    return true;
}

std::string ArgumentReader::found() const {
    const Token* token = peek();
    if (token == nullptr) {
        return "the end of the line";
    }
    if (token->kind == Token::Kind::string) {
        return "the string " + quoteForMessage(token->text);
    }
    return quoteForMessage(token->text);
}

int ArgumentReader::column() const {
    if (const Token* token = peek()) {
        return token->column;
    }
    return line_.tokens.empty() ? 1 : line_.tokens.back().endColumn;
}

std::nullopt_t ArgumentReader::fail(std::string message) {
    if (!error_) {
        error_ = ParseError{line_.number, column(), std::move(message)};
    }
    return std::nullopt;
}

std::nullopt_t ArgumentReader::failAt(int column, std::string message) {
    if (!error_) {
        error_ = ParseError{line_.number, column, std::move(message)};
    }
    return std::nullopt;
}

std::nullopt_t ArgumentReader::failInside(std::size_t offset, std::string message) {
    if (!error_) {
        const std::size_t limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
        const auto base = static_cast<std::size_t>(column());
        const int at = offset >= limit - base ? std::numeric_limits<int>::max()
                                              : static_cast<int>(base + offset);
        error_ = ParseError{line_.number, at, std::move(message)};
    }
    return std::nullopt;
}

std::nullopt_t ArgumentReader::expected(std::string_view what) {
    return fail("expected " + std::string(what) + ", found " + found());
}

const Token* ArgumentReader::nextWord(std::string_view what) {
    if (error_) {
        return nullptr;
    }
    const Token* token = peek();
    if (token == nullptr || token->kind != Token::Kind::word) {
        expected(what);
        return nullptr;
    }
    return token;
}

const Token* ArgumentReader::nextWordOrString(std::string_view what) {
    if (error_) {
        return nullptr;
    }
    const Token* token = peek();
    if (token == nullptr) {
        expected(what);
        return nullptr;
    }
    return token;
}

std::optional<std::string> ArgumentReader::string(std::string_view expectedWhat) {
    if (error_) {
        return std::nullopt;
    }
    const Token* token = peek();
    if (token == nullptr || token->kind != Token::Kind::string) {
        return expected(expectedWhat);
    }
    return take().text;
}

std::optional<std::string> ArgumentReader::text(std::string_view expectedWhat) {
    const Token* token = nextWordOrString(expectedWhat);
    if (token == nullptr) {
        return std::nullopt;
    }
    if (token->text.empty()) {
        return expected(expectedWhat);
    }
    return take().text;
}

std::optional<Chord> ArgumentReader::chord() {
    const Token* token = nextWord("a chord such as cmd+c");
    if (token == nullptr) {
        return std::nullopt;
    }
    auto parsed = parseChord(token->text);
    if (!parsed) {
        return failInside(parsed.error().offset, std::move(parsed).error().message);
    }
    ++next_;
    return *parsed;
}

std::optional<ModifierFlags> ArgumentReader::modifiers() {
    const Token* token = nextWord("modifiers such as cmd+shift or none");
    if (token == nullptr) {
        return std::nullopt;
    }
    auto parsed = parseModifiers(token->text);
    if (!parsed) {
        return failInside(parsed.error().offset, std::move(parsed).error().message);
    }
    ++next_;
    return *parsed;
}

std::optional<Nanoseconds> ArgumentReader::duration() {
    const Token* token = nextWord("a duration such as 2s or 100ms");
    if (token == nullptr) {
        return std::nullopt;
    }
    auto parsed = parseDuration(token->text);
    if (!parsed) {
        return fail(std::move(parsed).error().message);
    }
    ++next_;
    return *parsed;
}

std::optional<Count> ArgumentReader::count(Count minimum, Count maximum, std::string_view unit) {
    const Token* token = nextWord("a count such as 0 or 3");
    if (token == nullptr) {
        return std::nullopt;
    }
    const auto value = readDecimal(token->text);
    if (!value && value.error() == DecimalProblem::tooLarge) {
        return fail("count " + quoteForMessage(token->text) + " is too large");
    }
    if (!value) {
        return expected("a count such as 0 or 3");
    }
    if (*value < minimum) {
        return expected("a count of at least " + std::to_string(minimum));
    }
    if (*value > maximum) {
        std::string bound = "a count of at most " + std::to_string(maximum);
        if (!unit.empty()) {
            bound.append(" ").append(unit);
        }
        return expected(bound);
    }
    ++next_;
    return *value;
}

std::optional<AppRef> ArgumentReader::application(bool allowNoApplication) {
    const Token* token = nextWord("an application");
    if (token == nullptr) {
        return std::nullopt;
    }
    auto parsed = parseAppRef(token->text, allowNoApplication);
    if (!parsed) {
        return fail(std::move(parsed).error());
    }
    ++next_;
    return std::move(parsed).value();
}

std::optional<SandboxPath> ArgumentReader::path() {
    const Token* token = nextWordOrString("a path");
    if (token == nullptr) {
        return std::nullopt;
    }
    if (token->text.empty()) {
        return fail("expected a path, found an empty string");
    }
    if (auto checked = checkRelativePath(token->text); !checked) {
        return fail("path " + quoteForMessage(token->text) + " " +
                    describe(checked.error(), "the sandbox"));
    }
    return take().text;
}

std::optional<SandboxPath> ArgumentReader::folderToOpen() {
    const Token* token = nextWordOrString("a folder");
    if (token == nullptr) {
        return std::nullopt;
    }
    if (token->text.empty() || token->isWord(".")) {
        ++next_;
        return SandboxPath{};
    }
    return path();
}

std::optional<std::string> ArgumentReader::itemName(std::string_view what) {
    const Token* token = nextWordOrString(what);
    if (token == nullptr) {
        return std::nullopt;
    }
    if (!checkItemName(token->text)) {
        return fail("expected " + std::string(what) + ", found " + quoteForMessage(token->text));
    }
    return take().text;
}

std::optional<std::vector<std::string>> ArgumentReader::itemNames(std::size_t maximumNames,
                                                                  std::size_t maximumBytes) {
    std::vector<std::string> names;
    std::size_t bytes = 0;
    do {
        if (names.size() == maximumNames) {
            return fail("expected at most " + std::to_string(maximumNames) + " names");
        }
        if (const Token* token = peek();
            token != nullptr && token->text.size() > maximumBytes - bytes) {
            return fail("expected at most " + std::to_string(maximumBytes) +
                        " bytes of names together");
        }
        auto name = itemName();
        if (!name) {
            return std::nullopt;
        }
        bytes += name->size();
        names.push_back(std::move(*name));
    } while (!atEnd());
    return names;
}

std::optional<WindowId> ArgumentReader::window() {
    const Token* token = nextWord("a window identifier");
    if (token == nullptr) {
        return std::nullopt;
    }
    if (!isWindowIdentifier(token->text)) {
        return expected("a window identifier");
    }
    return take().text;
}

std::optional<std::pair<Count, Count>> ArgumentReader::size() {
    const Token* token = nextWord("a size such as 400x300");
    if (token == nullptr) {
        return std::nullopt;
    }
    const std::string_view text = token->text;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return expected("a size such as 400x300");
    }
    const auto width = readDecimal(text.substr(0, cross));
    const auto height = readDecimal(text.substr(cross + 1));
    const auto problem = [](const Result<Count, DecimalProblem>& side) {
        return side ? std::nullopt : std::optional(side.error());
    };
    if (problem(width) == DecimalProblem::notDigits ||
        problem(height) == DecimalProblem::notDigits) {
        return expected("a size such as 400x300");
    }
    if (!width || !height) {
        return fail("size " + quoteForMessage(text) + " is too large");
    }
    ++next_;
    return std::pair{*width, *height};
}

std::optional<std::string> ArgumentReader::languageCode() {
    const Token* token = nextWord("a language code such as de or en");
    if (token == nullptr) {
        return std::nullopt;
    }
    if (!isLanguageCode(token->text)) {
        return expected("a language code such as de or en");
    }
    if (!isShortLanguageCode(token->text)) {
        return fail("expected a language code of at most " +
                    std::to_string(maximumLanguageSubtags) + " parts of at most " +
                    std::to_string(maximumLanguageSubtagLength) + " letters or digits each");
    }
    return take().text;
}

std::optional<std::string> ArgumentReader::pngFile() {
    constexpr std::string_view what = "a file name ending in .png, as a string";
    if (error_) {
        return std::nullopt;
    }
    const Token* token = peek();
    if (token == nullptr || token->kind != Token::Kind::string) {
        return expected(what);
    }
    const std::string_view text = token->text;
    constexpr std::string_view suffix = ".png";
    const bool named = text.size() > suffix.size() &&
                       text.substr(text.size() - suffix.size()) == suffix &&
                       text.find('\0') == std::string_view::npos;
    if (!named) {
        return expected(what);
    }
    // Pictures land in the folder the run was started in or below it, never elsewhere.
    if (auto checked = checkRelativePath(text); !checked) {
        return fail("snapshot file " + quoteForMessage(text) + " " +
                    describe(checked.error(), "the folder the run was started in"));
    }
    return take().text;
}

bool ArgumentReader::finish() {
    if (error_) {
        return false;
    }
    if (!atEnd()) {
        expected("the end of the line");
        return false;
    }
    return true;
}

}  // namespace skelvane::scenario
