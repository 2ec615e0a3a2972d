// The keyboard property test: random sessions run through the real session and app and through
// the reference model must leave the same observable trail.
//
// SKELVANE_PROPERTY_RUNS=N runs N sequences instead of the default; rapidcheck's own RC_PARAMS
// sets the seed and the rest ("seed=42 max_size=200", "reproduce=...").
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/scenario/ScenarioParser.h"
#include "simulator/scenario/StatementText.h"
#include "system/Session.h"
#include "tests/property/Generators.h"
#include "tests/property/KeyboardModel.h"
#include "tests/property/PropertyCheck.h"
#include "tests/property/RealSession.h"
#include "tests/property/ScenarioText.h"

namespace skelvane::property {
namespace {

constexpr int defaultRuns = 2000;
namespace modifier = scenario::modifier;

struct Predicted {
    std::vector<Step> steps;  // without the steps that could not happen
    std::vector<Observation> observations;
};

Predicted predict(const std::vector<Step>& candidates) {
    Predicted predicted;
    KeyboardModel model;
    for (const Step& step : candidates) {
        if (model.apply(step)) {
            predicted.steps.push_back(step);
            predicted.observations.push_back(model.observe());
        }
    }
    return predicted;
}

std::vector<std::string> formatted(const std::vector<Observation>& observations) {
    std::vector<std::string> lines;
    for (const auto& observation : observations) {
        lines.push_back(format(observation));
    }
    return lines;
}

// Where the real run parts from the prediction, or nothing when they agree.
std::optional<std::string> firstDifference(const Predicted& predicted, const RealRun& real) {
    if (!real.problem.empty()) {
        return "the real session's process ended without a report: " + real.problem;
    }
    const auto expected = formatted(predicted.observations);
    const auto statements = toStatements(predicted.steps);
    for (std::size_t i = 0; i < expected.size() || i < real.lines.size(); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(nothing)";
        const std::string got = i < real.lines.size() ? real.lines[i] : "(nothing)";
        if (want != got) {
            const std::string where =
                i < statements.size() ? scenario::describe(statements[i]) : "after the last step";
            return "step " + std::to_string(i + 1) + " (" + where + ")\n  model: " + want +
                   "\n  real:  " + got;
        }
    }
    return std::nullopt;
}

bool anyCutPending(const std::vector<Observation>& observations) {
    for (const auto& observation : observations) {
        if (observation.cutMode == true) {
            return true;
        }
    }
    return false;
}

// At the top level or inside `together`.
bool hasStep(const std::vector<Step>& steps, StepKind kind) {
    for (const Step& step : steps) {
        if (step.kind == kind || hasStep(step.inner, kind)) {
            return true;
        }
    }
    return false;
}

// Trust went off while Skelvane ran, so its tap, if any, could not answer.
bool trustWithdrawnAfterLaunch(const std::vector<Step>& steps) {
    bool launched = false;
    for (const Step& step : steps) {
        launched = launched || step.kind == StepKind::launch;
        if (launched && step.kind == StepKind::trust && !step.on) {
            return true;
        }
    }
    return false;
}

bool activationRacedInput(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.kind == StepKind::together && step.inner.size() > 1 &&
            hasStep(step.inner, StepKind::activate)) {
            return true;
        }
    }
    return false;
}

TEST(KeyboardProperty, RealSessionAgreesWithTheReferenceModel) {
    EXPECT_TRUE(holdsForRandomCases(
        "the real session agrees with the reference model", defaultRuns,
        [] {
            const Predicted predicted = predict(flatten(*genSequence()));
            const RealRun real = runInRealSession(predicted.steps);
            RC_CLASSIFY(anyCutPending(predicted.observations), "a cut was pending");
            RC_CLASSIFY(hasStep(predicted.steps, StepKind::disableTap), "the tap was disabled");
            RC_CLASSIFY(hasStep(predicted.steps, StepKind::together), "input raced queued work");
            RC_CLASSIFY(activationRacedInput(predicted.steps), "an activation raced input");
            RC_CLASSIFY(hasStep(predicted.steps, StepKind::busy), "the main thread was busy");
            RC_CLASSIFY(hasStep(predicted.steps, StepKind::switchLayout) ||
                            hasStep(predicted.steps, StepKind::layout),
                        "a layout was chosen");
            RC_CLASSIFY(hasStep(predicted.steps, StepKind::menuCopy) ||
                            hasStep(predicted.steps, StepKind::writtenBy),
                        "another write of the pasteboard");
            RC_CLASSIFY(trustWithdrawnAfterLaunch(predicted.steps), "trust was withdrawn");
            if (auto difference = firstDifference(predicted, real)) {
                RC_FAIL(*difference +
                        "\n\nThe sequence as a scenario, with the model's expectations:\n" +
                        scenarioText(predicted.steps, predicted.observations));
            }
        }))
        << "rapidcheck's report above gives the smallest failing sequence";
}

// Hand-checked cases pin the model and the observation of the real session to what the rules
// say, so that the property cannot pass by both sides seeing nothing.
Step make(StepKind kind, bool on = false) {
    Step step;
    step.kind = kind;
    step.on = on;
    return step;
}
Step key(StepKind kind, scenario::KeyCode code, scenario::ModifierFlags flags) {
    Step step = make(kind);
    step.chord = scenario::Chord{code, flags};
    return step;
}
Step activate(App app) {
    Step step = make(StepKind::activate);
    step.app = app;
    return step;
}
Step busy(std::int64_t nanoseconds) {
    Step step = make(StepKind::busy);
    step.nanoseconds = nanoseconds;
    return step;
}
Step together(std::vector<Step> inner) {
    Step step = make(StepKind::together);
    step.inner = std::move(inner);
    return step;
}

constexpr scenario::KeyCode x = 7;
constexpr scenario::KeyCode v = 9;

const std::string beforeLaunch =
    "cutmode - | permissions - | tap none | taps-created 0 | frontmost finder | notified "
    "isCutModeActive 0 hasPermissions 0 | stdout []";
std::string working(const char* cut, int cutNotices, int permissionNotices, const char* rest,
                    const char* frontmost = "finder") {
    return std::string("cutmode ") + cut +
           " | permissions granted | tap enabled | taps-created 1 | frontmost " + frontmost +
           " | notified isCutModeActive " + std::to_string(cutNotices) + " hasPermissions " +
           std::to_string(permissionNotices) + " | stdout []" + rest;
}

struct KnownCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> lines;
};

std::vector<KnownCase> knownCases() {
    return {
        {"cut then move",
         {make(StepKind::trust, true), make(StepKind::launch), key(StepKind::key, x, modifier::cmd),
          key(StepKind::key, v, modifier::cmd)},
         {beforeLaunch, working("off", 0, 1, ""),
          working("on", 1, 0, " | finder [down cmd+c marked, up cmd+c marked, up cmd+x]"),
          working("off", 1, 0, " | finder [down cmd+opt+v, up cmd+v]")}},
        {"a paste that overtakes the cut's block pastes",
         {make(StepKind::trust, true), make(StepKind::launch),
          together({key(StepKind::key, x, modifier::cmd), key(StepKind::key, v, modifier::cmd)})},
         {beforeLaunch, working("off", 0, 1, ""),
          working("on", 1, 0,
                  " | finder [up cmd+x, down cmd+v, up cmd+v, down cmd+c marked, up cmd+c "
                  "marked]")}},
        {"a disable notice outside Finder re-enables the tap and ends the cut",
         {make(StepKind::trust, true), make(StepKind::launch), key(StepKind::key, x, modifier::cmd),
          activate(App::textEdit), make(StepKind::disableTap, false)},
         {beforeLaunch, working("off", 0, 1, ""),
          working("on", 1, 0, " | finder [down cmd+c marked, up cmd+c marked, up cmd+x]"),
          working("on", 0, 1, "", "com.apple.TextEdit"),
          working("off", 1, 0, "", "com.apple.TextEdit")}},
        {"a cut with nothing selected copies nothing, so its paste stays a paste",
         {make(StepKind::trust, true), make(StepKind::launch), make(StepKind::select, false),
          key(StepKind::key, x, modifier::cmd), key(StepKind::key, v, modifier::cmd)},
         {beforeLaunch, working("off", 0, 1, ""), working("off", 0, 0, ""),
          working("on", 1, 0, " | finder [down cmd+c marked, up cmd+c marked, up cmd+x]"),
          working("off", 1, 0, " | finder [down cmd+v, up cmd+v]")}},
        {"busy work for the whole tap timeout lets the cut through unchanged",
         {make(StepKind::trust, true), make(StepKind::launch),
          together({busy(1'000'000'000), key(StepKind::key, x, modifier::cmd)})},
         {beforeLaunch, working("off", 0, 1, ""),
          working("off", 0, 0, " | finder [down cmd+x, up cmd+x]")}},
        {"a paste typed with Finder's activation is judged against the application before it",
         {make(StepKind::trust, true), make(StepKind::launch), key(StepKind::key, x, modifier::cmd),
          activate(App::textEdit),
          together({activate(App::finder), key(StepKind::key, v, modifier::cmd)})},
         {beforeLaunch, working("off", 0, 1, ""),
          working("on", 1, 0, " | finder [down cmd+c marked, up cmd+c marked, up cmd+x]"),
          working("on", 0, 1, "", "com.apple.TextEdit"),
          working("off", 2, 1, " | finder [down cmd+v, up cmd+v]")}},
        {"trust granted while running, tap creation refused",
         {make(StepKind::trust, false), make(StepKind::tapFault, true), make(StepKind::launch),
          make(StepKind::trust, true), activate(App::textEdit)},
         {beforeLaunch, beforeLaunch,
          "cutmode off | permissions missing | tap none | taps-created 0 | frontmost finder | "
          "notified isCutModeActive 0 hasPermissions 1 | stdout []",
          "cutmode off | permissions missing | tap none | taps-created 0 | frontmost finder | "
          "notified isCutModeActive 0 hasPermissions 0 | stdout []",
          "cutmode off | permissions granted | tap none | taps-created 0 | frontmost "
          "com.apple.TextEdit | notified isCutModeActive 0 hasPermissions 1 | stdout [\"Failed "
          "to create event tap\"]"}},
    };
}

TEST(KeyboardProperty, ModelAndRealSessionObserveHandCheckedCases) {
    for (const KnownCase& known : knownCases()) {
        const Predicted predicted = predict(known.steps);
        EXPECT_EQ(formatted(predicted.observations), known.lines) << "model: " << known.name;
        const RealRun real = runInRealSession(known.steps);
        EXPECT_EQ(real.problem, "") << known.name;
        EXPECT_EQ(real.lines, known.lines) << "real session: " << known.name;
    }
}

TEST(KeyboardProperty, CounterexampleTextIsAScenarioThatTheRealSessionPasses) {
    for (const KnownCase& known : knownCases()) {
        const Predicted predicted = predict(known.steps);
        const std::string text = scenarioText(predicted.steps, predicted.observations);
        auto parsed = scenario::parseScenario(text);
        ASSERT_TRUE(parsed.ok()) << known.name << ":\n"
                                 << text << scenario::formatParseError("scenario", parsed.error());
        const auto child = simulator::runInFreshProcess([&](std::string& report) {
            system::Session session;
            simulator::Interpreter interpreter(session, {});
            if (auto outcome = interpreter.run(*parsed); !outcome) {
                report = std::to_string(outcome.error().line) + ": " + outcome.error().message;
                return 1;
            }
            return 0;
        });
        EXPECT_TRUE(child.reported) << child.problem;
        EXPECT_EQ(child.status, 0) << known.name << ": " << child.report << "\n" << text;
    }
}

}  // namespace
}  // namespace skelvane::property
