#include "simulator/Interpreter.h"

#include "simulator/EventText.h"
#include "simulator/Step.h"

namespace skelvane::simulator {

namespace sc = scenario;

Interpreter::Interpreter(system::Session& session, InterpreterOptions options)
    : session_(session), options_(std::move(options)) {
    if (session_.preferences.bundlePath.empty()) {
        session_.preferences.bundlePath = SKELVANE_BUNDLE_DIR;
    }
    // Traces name keys as scenarios write them.
    system::eventFormatter() = [](const system::KeyEvent& event) {
        return describeReceived(event);
    };
}

void Interpreter::editBundle(InfoChange change) {
    bundleChanges_.push_back(std::move(change));
}

Result<void> Interpreter::layOutBundle() {
    if (bundleChanges_.empty()) {
        return {};
    }
    const auto copy = session_.scratch.root() / "Skelvane.app";
    if (auto written = writeBundleCopy(SKELVANE_BUNDLE_DIR, copy, bundleChanges_); !written) {
        return written;
    }
    session_.preferences.bundlePath = copy;
    return {};
}

Outcome Interpreter::settle(int line) {
    if (!session_.mainThread.settle()) {
        return Step(*this, line, false).runaway();
    }
    // A paste that could not do what it was asked fails the statement that led to it.
    if (auto failures = session_.finder().takeFailures(); !failures.empty()) {
        std::string message = "Finder " + failures.front();
        if (failures.size() > 1) {
            message += " (and ";
            message += std::to_string(failures.size() - 1);
            message += " more)";
        }
        return err(Failure{line, std::move(message)});
    }
    return {};
}

Outcome Interpreter::execute(const sc::Statement& statement) {
    if (options_.trace && statement.line >= 1 &&
        static_cast<std::size_t>(statement.line) <= options_.sourceLines.size()) {
        session_.note("scenario",
                      "line " + std::to_string(statement.line) + ": " +
                          options_.sourceLines[static_cast<std::size_t>(statement.line) - 1]);
    }
    return statement.body.run(Step(*this, statement.line, false));
}

Outcome Interpreter::run(const sc::Scenario& scenario) {
    for (const auto& statement : scenario.statements) {
        if (auto outcome = execute(statement); !outcome) {
            return outcome;
        }
    }
    return {};
}

}  // namespace skelvane::simulator
