#pragma once

#include <array>
#include <string>
#include <string_view>

namespace skelvane::scenario {

// One word of the scenario language and the value it stands for.
template <typename T>
struct Word {
    std::string_view text;
    T value;
};

template <typename T, std::size_t N>
using Words = std::array<Word<T>, N>;

// The word for `value` in `words`. Every table of words names every value of its type, so the
// fallback is never reached for them.
template <typename T, std::size_t N>
constexpr std::string_view wordFor(const Words<T, N>& words, T value) {
    for (const Word<T>& word : words) {
        if (word.value == value) {
            return word.text;
        }
    }
    return "?";
}

// The same, as a string to build a message on.
template <typename T, std::size_t N>
std::string word(const Words<T, N>& words, T value) {
    return std::string(wordFor(words, value));
}

// The words of each choice a statement offers are in tables like these, in the order an error
// lists them, beside the statement; the parser reads them, the printer writes them and the
// steps' messages use them, so a word is spelled once. These two serve many statements.

inline constexpr Words<bool, 2> onOffWords{{{"on", true}, {"off", false}}};
inline constexpr Words<bool, 2> yesNoWords{{{"yes", true}, {"no", false}}};

}  // namespace skelvane::scenario
