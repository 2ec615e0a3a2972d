#include "simulator/scenario/LineTokenizer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "common/Utf8.h"
#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool endsWord(char c) {
    return isBlank(c) || c == '#' || c == '"';
}

std::size_t wordEnd(std::string_view line, std::size_t start) {
    std::size_t end = start;
    while (end < line.size() && !endsWord(line[end])) {
        ++end;
    }
    return end;
}

struct LookAlike {
    std::string_view bytes;
    std::string_view name;
};

// Characters that look like a blank, or like nothing, but do not separate words: where one sits
// in a word, the error names it instead of reporting an unknown word that looks right.
constexpr LookAlike lookAlikes[] = {
    {"\xC2\xA0", "a no-break space (U+00A0)"},
    {"\xE2\x80\x80", "an en quad (U+2000)"},
    {"\xE2\x80\x81", "an em quad (U+2001)"},
    {"\xE2\x80\x82", "an en space (U+2002)"},
    {"\xE2\x80\x83", "an em space (U+2003)"},
    {"\xE2\x80\x84", "a three-per-em space (U+2004)"},
    {"\xE2\x80\x85", "a four-per-em space (U+2005)"},
    {"\xE2\x80\x86", "a six-per-em space (U+2006)"},
    {"\xE2\x80\x87", "a figure space (U+2007)"},
    {"\xE2\x80\x88", "a punctuation space (U+2008)"},
    {"\xE2\x80\x89", "a thin space (U+2009)"},
    {"\xE2\x80\x8A", "a hair space (U+200A)"},
    {"\xE2\x80\x8B", "a zero-width space (U+200B)"},
    {"\xE2\x80\xAF", "a narrow no-break space (U+202F)"},
    {"\xE2\x81\x9F", "a medium mathematical space (U+205F)"},
    {"\xE3\x80\x80", "an ideographic space (U+3000)"},
    {"\xEF\xBB\xBF", "a zero-width no-break space, or byte-order mark (U+FEFF)"},
};

// Where in `word` the first look-alike or NUL byte sits, and the message for it.
std::optional<std::pair<std::size_t, std::string>> findLookAlike(std::string_view word) {
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (word[at] == '\0') {
            return std::pair{at, std::string("a NUL byte, which a scenario file never holds: is it "
                                             "UTF-16? Scenario files are UTF-8")};
        }
        for (const LookAlike& lookAlike : lookAlikes) {
            if (word.substr(at).starts_with(lookAlike.bytes)) {
                std::string message(lookAlike.name);
                message += " where only a space or a tab separates words";
                return std::pair{at, std::move(message)};
            }
        }
    }
    return std::nullopt;
}

class Tokenizer {
  public:
    Tokenizer(std::string_view line, int number) : line_(line), number_(number) {}

    Result<TokenLine, ParseError> run() {
        const std::size_t invalid = findInvalidUtf8(line_);
        if (invalid != std::string_view::npos) {
            return err(error(invalid, "invalid UTF-8"));
        }
        TokenLine result{number_, {}};
        std::size_t index = 0;
        while (index < line_.size()) {
            const char c = line_[index];
            if (isBlank(c)) {
                ++index;
            } else if (c == '#') {
                break;
            } else if (result.tokens.size() == maximumTokensPerLine) {
                return err(error(index, "expected at most " + std::to_string(maximumTokensPerLine) +
                                            " words and strings on a line"));
            } else if (c == '"') {
                auto token = readString(index);
                if (!token) {
                    return err(std::move(token).error());
                }
                result.tokens.push_back(std::move(token).value());
            } else {
                const std::size_t end = wordEnd(line_, index);
                if (auto found = findLookAlike(line_.substr(index, end - index))) {
                    return err(error(index + found->first, std::move(found->second)));
                }
                if (end < line_.size() && line_[end] == '"') {
                    return err(error(end, "expected a blank before the string"));
                }
                result.tokens.push_back(Token{Token::Kind::word,
                                              std::string(line_.substr(index, end - index)),
                                              positionOf(index), positionOf(end)});
                index = end;
            }
        }
        return result;
    }

  private:
    // Reads the string whose opening quote is at `index`, and moves `index` past it.
    Result<Token, ParseError> readString(std::size_t& index) {
        const std::size_t start = index;
        std::string text;
        std::size_t at = start + 1;
        while (true) {
            if (at >= line_.size()) {
                return err(error(start, "unterminated string"));
            }
            const char c = line_[at];
            if (c == '"') {
                ++at;
                break;
            }
            if (c == '\\') {
                if (at + 1 >= line_.size()) {
                    return err(error(start, "unterminated string"));
                }
                const char escaped = line_[at + 1];
                if (escaped != '"' && escaped != '\\') {
                    const std::size_t length = utf8SequenceLength(line_.substr(at + 1));
                    return err(
                        error(at, "expected \\\" or \\\\ after a backslash in a string, found " +
                                      quoteForMessage(line_.substr(at + 1, length))));
                }
                text += escaped;
                at += 2;
                continue;
            }
            text += c;
            ++at;
        }
        if (at < line_.size() && !isBlank(line_[at]) && line_[at] != '#') {
            const std::size_t end = std::max(wordEnd(line_, at), at + 1);
            return err(error(at, "expected a blank after the string, found " +
                                     quoteForMessage(line_.substr(at, end - at))));
        }
        index = at;
        return Token{Token::Kind::string, std::move(text), positionOf(start), positionOf(at)};
    }

    ParseError error(std::size_t index, std::string message) const {
        return ParseError{number_, positionOf(index), std::move(message)};
    }

    std::string_view line_;
    int number_;
};

}  // namespace

Result<TokenLine, ParseError> tokenizeLine(std::string_view line, int number) {
    return Tokenizer(line, number).run();
}

}  // namespace skelvane::scenario
