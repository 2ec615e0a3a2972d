#pragma once

#include <string>
#include <string_view>

namespace skelvane::scenario {

// Why a scenario could not be parsed, at a 1-based line and 1-based byte column.
struct ParseError {
    int line = 0;
    int column = 0;
    std::string message;

    bool operator==(const ParseError&) const = default;
};

// The printed form of `error` in a file: `FILE:LINE:COLUMN: message`.
inline std::string formatParseError(std::string_view file, const ParseError& error) {
    std::string out(file);
    out += ':';
    out += std::to_string(error.line);
    out += ':';
    out += std::to_string(error.column);
    out += ": ";
    out += error.message;
    return out;
}

}  // namespace skelvane::scenario
