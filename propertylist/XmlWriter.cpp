/*
 * Turns a dictionary into the text of an XML property list. Everything is appended to one string:
 * writeXml puts down the header, appendDictionary writes the key and value pairs, and appendValue
 * writes a value by its kind, the two calling each other for nested containers. The depth passed
 * along only sets the tabs in front of a line. A value that cannot be written stops the walk, and
 * the error goes up through the levels above, so the half-written string is dropped.
 */
#include "propertylist/XmlWriter.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <type_traits>

namespace skelvane::propertylist {

namespace {

// Quotes stay as they are, because the text goes between tags and not into an attribute. Going
// byte by byte is enough for UTF-8: the bytes of a multi-byte character are all above 0x7f and
// match no case.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
}

// Three bytes become four characters of six bits each: 4d 61 6e gives "TWFu". A remainder is
// filled up with zero bits and padded with '=', so 4d 61 gives "TWE=" and 4d alone "TQ==". Empty
// data adds nothing.
void appendBase64(std::string& out, const Data& data) {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t at = 0;
    for (; at + 3 <= data.size(); at += 3) {
        const auto bits = (std::to_integer<unsigned>(data[at]) << 16) |
                          (std::to_integer<unsigned>(data[at + 1]) << 8) |
                          std::to_integer<unsigned>(data[at + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) {
            out += alphabet[(bits >> shift) & 0x3f];
        }
    }
    const std::size_t rest = data.size() - at;
    if (rest > 0) {
        unsigned bits = std::to_integer<unsigned>(data[at]) << 16;
        if (rest == 2) {
            bits |= std::to_integer<unsigned>(data[at + 1]) << 8;
        }
        out += alphabet[(bits >> 18) & 0x3f];
        out += alphabet[(bits >> 12) & 0x3f];
        out += rest == 2 ? alphabet[(bits >> 6) & 0x3f] : '=';
        out += '=';
    }
}

// The seconds count from the start of 2001 in UTC. The day is found with floor, which rounds down
// before 2001 too, so that the time of day stays within 0 to 86399 seconds: -1 gives
// 2000-12-31T23:59:59Z.
void appendDate(std::string& out, const Date& date) {
    using namespace std::chrono;
    constexpr sys_days referenceDay = year{2001} / January / 1;
    const sys_seconds when = sys_seconds(referenceDay) + seconds(date.seconds);
    const sys_days day = floor<days>(when);
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> time(when - day);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02ld:%02ld:%02ldZ",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    out += text.data();
}

// to_chars ignores the locale and picks the shortest digits that read back as the same double. It
// writes no terminator, hence the append up to written.ptr. 40 characters hold the longest
// results, 20 for a 64-bit integer and 24 for a double.
template <typename Number>
void appendNumber(std::string& out, Number number) {
    std::array<char, 40> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), number);
    out.append(text.data(), written.ptr);
}

// Only `text` is escaped; `open` and `close` are written as given and must be ready markup.
void appendLine(std::string& out, int depth, std::string_view open, std::string_view text,
                std::string_view close) {
    out.append(static_cast<std::size_t>(depth), '\t');
    out += open;
    appendEscaped(out, text);
    out += close;
    out += '\n';
}

Result<void> appendDictionary(std::string& out, const Dictionary& dictionary, int depth);

Result<void> appendValue(std::string& out, const Value& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    return std::visit(
        [&](const auto& held) -> Result<void> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return err("property list holds a value that cannot be written as XML");
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendLine(out, depth, "<string>", held, "</string>");
            } else if constexpr (std::is_same_v<T, bool>) {
                out += indent;
                out += held ? "<true/>\n" : "<false/>\n";
            } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
                out += indent;
                out += std::is_same_v<T, double> ? "<real>" : "<integer>";
                appendNumber(out, held);
                out += std::is_same_v<T, double> ? "</real>\n" : "</integer>\n";
            } else if constexpr (std::is_same_v<T, Date>) {
                out += indent;
                out += "<date>";
                appendDate(out, held);
                out += "</date>\n";
            } else if constexpr (std::is_same_v<T, Data>) {
                out += indent;
                out += "<data>";
                appendBase64(out, held);
                out += "</data>\n";
            } else if constexpr (std::is_same_v<T, Array>) {
                out += indent;
                out += "<array>\n";
                for (const Value& item : held) {
                    if (auto written = appendValue(out, item, depth + 1); !written) {
                        return written;
                    }
                }
                out += indent;
                out += "</array>\n";
            } else {
                // The dictionary indents its own tags, so nothing is added before this call.
                return appendDictionary(out, held, depth);
            }
            return {};
        },
        value.storage());
}

Result<void> appendDictionary(std::string& out, const Dictionary& dictionary, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    out += indent;
    out += "<dict>\n";
    // The entries go out in the order entries() gives; nothing is sorted here. A key comes right
    // before its value, since the format pairs them by position alone.
    for (const Entry& entry : dictionary.entries()) {
        appendLine(out, depth + 1, "<key>", entry.key, "</key>");
        if (auto written = appendValue(out, entry.value, depth + 1); !written) {
            return written;
        }
    }
    out += indent;
    out += "</dict>\n";
    return {};
}

}  // namespace

Result<std::string> writeXml(const Dictionary& dictionary) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    if (auto written = appendDictionary(out, dictionary, 0); !written) {
        return err(std::move(written).error());
    }
    out += "</plist>\n";
    return out;
}

}  // namespace skelvane::propertylist
