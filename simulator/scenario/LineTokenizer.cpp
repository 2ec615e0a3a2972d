#include "simulator/scenario/LineTokenizer.h"

#include <algorithm>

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
