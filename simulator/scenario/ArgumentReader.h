#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulator/scenario/AppRef.h"
#include "simulator/scenario/Chord.h"
#include "simulator/scenario/Duration.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// Reads the tokens of one line in order, as typed arguments. Each reader consumes one token on
// success; on failure it records an error, returns nullopt and consumes nothing. Only the first
// error is kept, and once there is one, every reader fails.
class ArgumentReader {
  public:
    explicit ArgumentReader(const TokenLine& line) : line_(line) {}

    bool atEnd() const { return next_ >= line_.tokens.size(); }
    std::size_t remaining() const { return line_.tokens.size() - next_; }
    // The next token, or null at the end of the line.
    const Token* peek() const { return atEnd() ? nullptr : &line_.tokens[next_]; }
    // Consumes the next token when it is the word `word`.
    bool takeWord(std::string_view word);
    // How the next token reads in a message: `"word"`, `the string "text"` or
    // `the end of the line`.
    std::string found() const;

    // `expected` says what the reader wants, for the error: "the content as a string".
    std::optional<std::string> string(std::string_view expected);
    // A word or a non-empty string.
    std::optional<std::string> text(std::string_view expected);
    // A word that is one of `choices`, mapped to its value. The error lists the choices, unless
    // `expected` says what else was acceptable.
    template <typename T>
    std::optional<T> choose(std::span<const Word<T>> choices, std::string_view expected = {});
    template <typename T, std::size_t N>
    std::optional<T> choose(const Words<T, N>& choices, std::string_view expected = {}) {
        return choose(std::span<const Word<T>>(choices), expected);
    }
    template <typename T>
    std::optional<T> choose(std::initializer_list<Word<T>> choices,
                            std::string_view expected = {}) {
        return choose(std::span<const Word<T>>(choices.begin(), choices.size()), expected);
    }

    std::optional<Chord> chord();
    std::optional<ModifierFlags> modifiers();
    std::optional<Nanoseconds> duration();
    // A non-negative decimal integer within int64, at least `minimum` and at most `maximum`;
    // `unit` names what is counted in the error about the maximum ("key-downs").
    std::optional<Count> count(Count minimum = 0, Count maximum = std::numeric_limits<Count>::max(),
                               std::string_view unit = {});
    std::optional<AppRef> application(bool allowNoApplication);
    // A path of the sandbox, as a word or a string.
    std::optional<SandboxPath> path();
    // A path for `finder open`: also `.` or an empty string for the sandbox folder, read as "".
    std::optional<SandboxPath> folderToOpen();
    // The name of one item in a folder, as a word or a string; `what` says which, for errors.
    std::optional<std::string> itemName(
        std::string_view what = "the name of an item in the open folder");
    // One or more item names up to the end of the line: at most `maximumNames` of them, and at
    // most `maximumBytes` of name text together.
    std::optional<std::vector<std::string>> itemNames(std::size_t maximumNames,
                                                      std::size_t maximumBytes);
    std::optional<WindowId> window();
    // `WxH` in non-negative decimal integers.
    std::optional<std::pair<Count, Count>> size();
    std::optional<std::string> languageCode();
    // A string naming a PNG file.
    std::optional<std::string> pngFile();

    // Fails unless every token has been read.
    bool finish();

    // Records `message` at the next token, or just after the last token at the end of the line.
    std::nullopt_t fail(std::string message);
    // Records `message` at byte `offset` of the next token's text (a word's text as written).
    std::nullopt_t failInside(std::size_t offset, std::string message);
    // Records `message` at `column` of the line.
    std::nullopt_t failAt(int column, std::string message);
    // Records "expected WHAT, found ..." for the next token.
    std::nullopt_t expected(std::string_view what);

    const std::optional<ParseError>& error() const { return error_; }

  private:
    const Token& take() { return line_.tokens[next_++]; }
    int column() const;
    // The next token's text when it is a word, or nullptr after recording "expected WHAT".
    const Token* nextWord(std::string_view what);
    // The next token when it is a word or a string, or nullptr after recording "expected WHAT".
    const Token* nextWordOrString(std::string_view what);

    const TokenLine& line_;
    std::size_t next_ = 0;
    std::optional<ParseError> error_;
};

// The words of `choices` as an error lists them: `"on" or "off"`, with `first` written ahead of
// them and `last` after them when given: `a string, "number" or "absent"`.
template <typename T>
std::string listChoices(std::span<const Word<T>> choices, std::string_view first = {},
                        std::string_view last = {}) {
    std::vector<std::string> items;
    if (!first.empty()) {
        items.emplace_back(first);
    }
    for (const Word<T>& choice : choices) {
        std::string quoted(1, '"');
        quoted.append(choice.text).push_back('"');
        items.push_back(std::move(quoted));
    }
    if (!last.empty()) {
        items.emplace_back(last);
    }
    std::string list;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            list += index + 1 == items.size() ? " or " : ", ";
        }
        list += items[index];
    }
    return list;
}
template <typename T, std::size_t N>
std::string listChoices(const Words<T, N>& choices, std::string_view first = {},
                        std::string_view last = {}) {
    return listChoices(std::span<const Word<T>>(choices), first, last);
}

template <typename T>
std::optional<T> ArgumentReader::choose(std::span<const Word<T>> choices,
                                        std::string_view expected) {
    if (error_) {
        return std::nullopt;
    }
    if (const Token* token = peek(); token != nullptr && token->kind == Token::Kind::word) {
        for (const Word<T>& choice : choices) {
            if (token->text == choice.text) {
                ++next_;
                return choice.value;
            }
        }
    }
    return this->expected(expected.empty() ? listChoices(choices) : std::string(expected));
}

}  // namespace skelvane::scenario
