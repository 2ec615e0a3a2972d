#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "simulator/Interpreter.h"

namespace skelvane::simulator {

// How a block expectation words what it did not get.
struct BlockWording {
    std::string gotNothing;     // a line expected, nothing at all received
    std::string gotNoMore;      // a line expected, fewer received
    std::string wantedNothing;  // nothing expected, something received
    std::string wantedNoMore;   // fewer expected than received
};

// Compares a block's lines with what was received, one by one: a mismatch or a missing line is
// reported at its own line, anything extra at the statement's line.
template <class Want, class Got, class Match, class WantText, class GotText>
Outcome compareBlock(int statementLine, const std::vector<Want>& want, const std::vector<Got>& got,
                     Match match, WantText wantText, GotText gotText, const BlockWording& words) {
    const std::size_t common = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!match(want[i], got[i])) {
            return err(Failure{want[i].line,
                               "expected " + wantText(want[i]) + ", got " + gotText(got[i])});
        }
    }
    if (got.size() < want.size()) {
        const auto& missing = want[got.size()];
        return err(Failure{missing.line, "expected " + wantText(missing) + ", got " +
                                             (got.empty() ? words.gotNothing : words.gotNoMore)});
    }
    if (got.size() > want.size()) {
        std::string extra;
        for (std::size_t i = want.size(); i < got.size(); ++i) {
            extra += (extra.empty() ? "" : ", ") + gotText(got[i]);
        }
        return err(Failure{statementLine,
                           "expected " + (want.empty() ? words.wantedNothing : words.wantedNoMore) +
                               ", got " + extra});
    }
    return {};
}

}  // namespace skelvane::simulator
