// Whole scenario files. Beyond not crashing, the parser's own promises are checked: every error
// points into the text, and a parsed scenario written back in canonical form parses to the same
// statements.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "simulator/scenario/ScenarioParser.h"
#include "simulator/scenario/StatementText.h"

namespace sc = skelvane::scenario;

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "scenario parser broke a promise: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// Statement positions say where the text stood; canonical text moves them, so they are cleared.
void clearPositions(sc::Statement& statement) {
    statement.line = 0;
    statement.column = 0;
    statement.body.clearPositions();
}

int lineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = sc::parseScenario(text);
    if (!parsed) {
        const auto& error = parsed.error();
        if (error.line < 1 || error.line > lineCount(text) || error.column < 1 ||
            error.message.empty()) {
            broken("an error outside the text", sc::formatParseError("input", error));
        }
        return 0;
    }
    auto& scenario = *parsed;
    std::string canonical;
    for (const auto& statement : scenario.statements) {
        canonical += sc::describe(statement) + "\n";
    }
    auto again = sc::parseScenario(canonical);
    if (!again) {
        const auto& error = again.error();
        broken("canonical text does not parse",
               canonical + sc::formatParseError("canonical", error));
    }
    auto& reparsed = *again;
    for (auto& statement : scenario.statements) {
        clearPositions(statement);
    }
    for (auto& statement : reparsed.statements) {
        clearPositions(statement);
    }
    if (!(reparsed == scenario)) {
        broken("canonical text parses to other statements", canonical);
    }
    return 0;
}
