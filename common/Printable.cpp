#include "common/Printable.h"

#include "common/Utf8.h"

namespace skelvane {

namespace {

void appendHexByte(std::string& out, unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4U];
    out += digits[byte & 0x0FU];
}

bool isC1Control(std::string_view sequence) {
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

}  // namespace

void appendPrintable(std::string& out, std::string_view text, std::string_view backslashed) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto byte = static_cast<unsigned char>(text[offset]);
        const std::size_t length = utf8SequenceLength(text.substr(offset));
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendHexByte(out, byte);
            ++offset;
            continue;
        }
        const std::string_view sequence = text.substr(offset, length);
        if (isC1Control(sequence)) {
            appendHexByte(out, static_cast<unsigned char>(sequence[0]));
            appendHexByte(out, static_cast<unsigned char>(sequence[1]));
        } else {
            if (length == 1 && backslashed.find(text[offset]) != std::string_view::npos) {
                out += '\\';
            }
            out += sequence;
        }
        offset += length;
    }
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrintable(out, text);
    return out;
}

}  // namespace skelvane
