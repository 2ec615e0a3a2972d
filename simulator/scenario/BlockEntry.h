#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Result.h"
#include "simulator/scenario/ArgumentReader.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// What the lines of the blocks that statements open share. Each line inside a block holds at
// least one token and is not `end`.

// The entry read from `reader`'s line, or the first error it recorded.
template <typename Entry>
Result<Entry, ParseError> finishEntry(ArgumentReader& reader, std::optional<Entry> entry) {
    if (entry && reader.finish()) {
        return std::move(*entry);
    }
    if (const auto& error = reader.error()) {
        return err(*error);
    }
    return err(ParseError{0, 0, "invalid line"});
}

// Adds the entry `parse` reads from `line` to `entries`.
template <typename Entry, typename Parse>
Result<void, ParseError> addEntry(std::vector<Entry>& entries, const TokenLine& line, Parse parse) {
    auto entry = parse(line);
    if (!entry) {
        return err(std::move(entry).error());
    }
    entries.push_back(std::move(entry).value());
    return {};
}

// One string line of an `expect stdout` or `expect opened` block, at its own line and column.
struct TextLine {
    int line = 0;
    int column = 0;
    std::string text;
    bool operator==(const TextLine&) const = default;
};

// A string alone.
Result<TextLine, ParseError> parseTextEntry(const TokenLine& line);
// The line as a block holds it: its string.
std::string describeTextLine(const TextLine& line);

// The line and column of each entry forgotten, for comparing what entries say.
template <typename Entry>
void clearEntryPositions(std::vector<Entry>& entries) {
    for (Entry& entry : entries) {
        entry.line = entry.column = 0;
    }
}

// The lines of a block that the statement opens, or nothing: `nothing` on the statement's line,
// or the end of the line, which opens the block.
bool nothingOrBlock(StatementInput& in);

}  // namespace skelvane::scenario
