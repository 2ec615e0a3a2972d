#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace skelvane::scenario {

// A word or a string of one scenario line.
struct Token {
    enum class Kind { word, string };

    Kind kind = Kind::word;
    std::string text;   // a word as written; a string's contents with its escapes resolved
    int column = 0;     // 1-based byte column of the first byte (a string's opening quote)
    int endColumn = 0;  // the column just after the last byte

    bool isWord(std::string_view word) const { return kind == Kind::word && text == word; }
};

// The tokens of one line; none for a blank line or one that holds only a comment.
struct TokenLine {
    int number = 0;
    std::vector<Token> tokens;
};

// The 1-based line or column of a 0-based index, saturated so that huge input cannot overflow.
inline int positionOf(std::size_t index) {
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return index >= limit ? std::numeric_limits<int>::max() : static_cast<int>(index + 1);
}

}  // namespace skelvane::scenario
