/*
 * Holds the parsed arguments of four expectations as plain values that compare by their fields,
 * print themselves and run against a step. The two file checks are complete once their line is
 * parsed, while the stdout and address checks can go on growing through addLine.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Result.h"
#include "simulator/scenario/BlockEntry.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// What a scenario checks that Skelvane's actions left behind: files in the sandbox, lines on
// stdout, and the addresses opened.

struct ExpectFile {
    SandboxPath path;
    std::string content;
    bool operator==(const ExpectFile&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectNoFile {
    SandboxPath path;
    bool operator==(const ExpectNoFile&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectStdout {
    std::vector<TextLine> lines;  // empty for `nothing`
    bool operator==(const ExpectStdout&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    // Takes one line of the block; a line that is not a text entry comes back as a ParseError for
    // the caller to report.
    Result<void, ParseError> addLine(const TokenLine& line) {
        return addEntry(lines, line, parseTextEntry);
    }
    void clearPositions() { clearEntryPositions(lines); }
};

struct ExpectOpened {
    std::vector<TextLine> urls;  // empty for `nothing`
    bool operator==(const ExpectOpened&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    // Entries have the same syntax as those of stdout, so an address is held as plain text here.
    Result<void, ParseError> addLine(const TokenLine& line) {
        return addEntry(urls, line, parseTextEntry);
    }
    void clearPositions() { clearEntryPositions(urls); }
};

}  // namespace skelvane::scenario
