#pragma once

#include <string>
#include <string_view>

namespace skelvane {

// `text` as it may reach a terminal: every C0 control byte (NUL, tab and line breaks included),
// DEL, every C1 control (U+0080 to U+009F) and every byte of ill-formed UTF-8 is written as \xNN,
// each byte of a C1 control on its own. Nothing else changes, so ordinary text reads as it was,
// and no input can move the cursor, clear a line, change colours or cut a line short.
// Everything skelvane-sim prints that it did not write itself goes through here.
std::string printable(std::string_view text);

// Appends `text` to `out` as printable() writes it, with a backslash before each byte of
// `backslashed` (`"\"\\"` for text inside quotes).
void appendPrintable(std::string& out, std::string_view text, std::string_view backslashed = {});

}  // namespace skelvane
