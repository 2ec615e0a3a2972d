#include "simulator/Runner.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "common/FileReader.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/Interruption.h"
#include "simulator/Invariants.h"
#include "simulator/Terminal.h"
#include "simulator/scenario/ScenarioParser.h"
#include "system/Session.h"

namespace skelvane::simulator {

namespace {

enum class Verdict { passed, failed, malformed };

// Far above any scenario written by hand or generated, and small enough to hold at once.
constexpr std::size_t maximumScenarioBytes = 16 * 1024 * 1024;

Verdict runOne(const std::string& file, const RunOptions& options) {
    const auto text = readFile(file, maximumScenarioBytes);
    if (!text) {
        printLine(file + ": cannot be read: " + text.error());
        return Verdict::malformed;
    }
    auto parsed = scenario::parseScenario(*text);
    if (!parsed) {
        printLine(scenario::formatParseError(file, parsed.error()));
        return Verdict::malformed;
    }
    const auto& parsedScenario = *parsed;

    ChildResult child = runInFreshSession([&](system::Session& session, std::string& report) {
        watchInvariants(session);
        if (options.sandboxBudget != 0) {
            session.sandbox.budget().limit = options.sandboxBudget;
        }
        if (options.trace) {
            session.trace.setSink([](std::string_view line) { printLine(line); });
        }
        Interpreter interpreter(session, InterpreterOptions{options.trace, splitLines(*text)});
        if (auto outcome = interpreter.run(parsedScenario); !outcome) {
            report = std::to_string(outcome.error().line) + ": " + outcome.error().message;
            return 1;
        }
        // Checked once the whole file has run, so they are reported at its last line.
        if (auto checked = checkInvariants(session); !checked) {
            const std::size_t lines = std::max<std::size_t>(1, splitLines(*text).size());
            report = std::to_string(lines) + ": " + checked.error();
            return 1;
        }
        return 0;
    });
    if (child.sessionRefused) {
        printLine(file + ": " + child.problem);
        return Verdict::malformed;
    }
    if (!child.reported) {
        printLine(file + ": " + child.problem);
        return Verdict::failed;
    }
    if (child.status != 0) {
        printLine(file + ":" + child.report);
        return Verdict::failed;
    }
    printLine("PASS " + file);
    return Verdict::passed;
}

}  // namespace

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

int runScenarioFiles(const std::vector<std::string>& files, const RunOptions& options) {
    int passed = 0;
    int failed = 0;
    bool malformed = false;
    // A killed run left its folders behind; a later one removes them. An interrupted one ends
    // after its folders are removed (see Interruption).
    system::SessionFolders::sweepLeftovers();
    const Interruption interruption;
    for (const auto& file : files) {
        const Verdict verdict = runOne(file, options);
        if (Interruption::received() != 0) {
            std::fflush(stdout);
            return 2;
        }
        // Each file's line is out before the next file starts, whatever becomes of that one.
        std::fflush(stdout);
        switch (verdict) {
            case Verdict::passed:
                ++passed;
                break;
            case Verdict::malformed:
                malformed = true;
                ++failed;
                break;
            case Verdict::failed:
                ++failed;
                break;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    if (malformed) {
        return 2;
    }
    return failed > 0 ? 1 : 0;
}

}  // namespace skelvane::simulator
