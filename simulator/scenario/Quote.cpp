#include "simulator/scenario/Quote.h"

#include <cstddef>

#include "simulator/scenario/Utf8.h"

namespace skelvane::scenario {

namespace {

constexpr std::size_t messageQuoteLimit = 64;

void appendHexByte(std::string& out, unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4U];
    out += digits[byte & 0x0FU];
}

}  // namespace

std::string quoteForMessage(std::string_view text) {
    std::string out = "\"";
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (offset >= messageQuoteLimit) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[offset]);
        const std::size_t length = utf8SequenceLength(text.substr(offset));
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendHexByte(out, byte);
            ++offset;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
        }
        out += text.substr(offset, length);
        offset += length;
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
