#include "simulator/scenario/Quote.h"

#include <cstddef>

#include "common/Printable.h"
#include "common/Utf8.h"

namespace skelvane::scenario {

namespace {

constexpr std::size_t messageQuoteLimit = 64;

}  // namespace

std::string quoteForMessage(std::string_view text) {
    // Whole UTF-8 sequences up to the limit, so that the cut never splits a character.
    std::size_t cut = 0;
    while (cut < text.size() && cut < messageQuoteLimit) {
        const std::size_t length = utf8SequenceLength(text.substr(cut));
        cut += length == 0 ? 1 : length;
    }
    std::string out = "\"";
    appendPrintable(out, text.substr(0, cut), "\"\\");
    if (cut < text.size()) {
        out += "...";
    }
    out += '"';
    return out;
}

std::string quoteAsSource(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace skelvane::scenario
