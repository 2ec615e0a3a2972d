#include "simulator/Runner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/Invariants.h"
#include "simulator/scenario/ScenarioParser.h"
#include "system/Session.h"

namespace skelvane::simulator {

namespace {

enum class Verdict { passed, failed, malformed };

struct Loaded {
    std::string text;
    std::string problem;
};

Loaded load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {"", "cannot be read"};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {"", "cannot be read"};
    }
    return {std::move(text), ""};
}

Verdict runOne(const std::string& file, const RunOptions& options) {
    Loaded loaded = load(file);
    if (!loaded.problem.empty()) {
        std::printf("%s: %s\n", file.c_str(), loaded.problem.c_str());
        return Verdict::malformed;
    }
    auto parsed = scenario::parseScenario(loaded.text);
    if (!parsed) {
        const auto& error = parsed.error();
        std::printf("%s:%d:%d: %s\n", file.c_str(), error.line, error.column,
                    error.message.c_str());
        return Verdict::malformed;
    }
    const auto& parsedScenario = *parsed;

    ChildResult child = runInFreshProcess([&](std::string& report) {
        system::Session session;
        watchInvariants(session);
        if (options.trace) {
            session.trace.setSink([](std::string_view line) {
                std::fwrite(line.data(), 1, line.size(), stdout);
                std::fputc('\n', stdout);
            });
        }
        Interpreter interpreter(session,
                                InterpreterOptions{options.trace, splitLines(loaded.text)});
        if (auto failure = interpreter.run(parsedScenario)) {
            report = std::to_string(failure->line) + ": " + failure->message;
            return 1;
        }
        // Checked once the whole file has run, so they are reported at its last line.
        if (auto checked = checkInvariants(session); !checked) {
            const std::size_t lines = std::max<std::size_t>(1, splitLines(loaded.text).size());
            report = std::to_string(lines) + ": " + checked.error();
            return 1;
        }
        return 0;
    });
    if (!child.reported) {
        std::printf("%s: %s\n", file.c_str(), child.problem.c_str());
        return Verdict::failed;
    }
    if (child.status != 0) {
        std::printf("%s:%s\n", file.c_str(), child.report.c_str());
        return Verdict::failed;
    }
    std::printf("PASS %s\n", file.c_str());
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
    for (const auto& file : files) {
        switch (runOne(file, options)) {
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
