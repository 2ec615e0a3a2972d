#include "tests/property/RealSession.h"

#include <cstdlib>
#include <sstream>

#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/Invariants.h"
#include "simulator/scenario/LineTokenizer.h"
#include "simulator/scenario/StatementTable.h"
#include "system/Session.h"
#include "tests/property/Observation.h"

namespace skelvane::property {

namespace sc = scenario;
using EventType = system::KeyEventType;

namespace {

sc::AppRef appRef(App app) {
    const std::string word(appWord(app));
    switch (app) {
        case App::none:
            return sc::AppRef{sc::AppRef::Kind::none, word};
        case App::nameless:
            return sc::AppRef{sc::AppRef::Kind::nameless, word};
        case App::textEdit:
        case App::finderLookalike:
            return sc::AppRef{sc::AppRef::Kind::bundleIdentifier, word};
        case App::finder:
        case App::settings:
        case App::skelvane:
            return sc::AppRef{sc::AppRef::Kind::alias, word};
    }
    return sc::AppRef{};
}

// The statement `text` reads as, for the statements that live only in the language's table.
sc::StatementBody parsed(const std::string& text, bool beforeLaunch) {
    auto line = sc::tokenizeLine(text, 1);
    sc::StatementContext context;
    context.launched = !beforeLaunch;
    auto statement = line ? sc::parseStatement(*line, context)
                          : Result<sc::ParsedStatement, sc::ParseError>(err(line.error()));
    if (!statement) {
        // Generators make only statements that read.
        std::abort();
    }
    return std::move(statement->statement.body);
}

sc::StatementBody toBody(const Step& step, int& line) {
    switch (step.kind) {
        case StepKind::trust:
            return sc::Trust{step.on};
        case StepKind::tapFault:
            return sc::Fault{sc::FaultKind::tapCreate, step.on};
        case StepKind::eventFault:
            return sc::Fault{sc::FaultKind::eventCreate, step.on};
        case StepKind::frontmost:
            return sc::Frontmost{appRef(step.app)};
        case StepKind::launch:
            return sc::Launch{};
        case StepKind::activate:
            return sc::Activate{appRef(step.app)};
        case StepKind::key:
            return sc::Key{step.chord};
        case StepKind::keyDown:
            return sc::KeyDown{step.chord};
        case StepKind::keyUp:
            return sc::KeyUp{step.chord};
        case StepKind::keyHold:
            return sc::KeyHold{step.chord, step.count};
        case StepKind::keyFlags:
            return sc::KeyFlags{step.chord.flags};
        case StepKind::post:
            return sc::Post{step.down ? sc::KeyEdge::down : sc::KeyEdge::up, step.chord, step.on};
        case StepKind::disableTap:
            return sc::SystemDisablesTap{step.on ? sc::TapDisableReason::timeout
                                                 : sc::TapDisableReason::userInput};
        case StepKind::together: {
            sc::Together together;
            for (const Step& inner : step.inner) {
                ++line;
                together.statements.push_back(sc::Statement{line, 3, toBody(inner, line)});
            }
            ++line;  // `end`
            return together;
        }
        case StepKind::wait:
            return sc::Wait{step.nanoseconds};
        case StepKind::busy:
            return sc::Busy{step.nanoseconds};
        case StepKind::tapTimeout:
            return sc::SystemTapTimeout{step.nanoseconds};
        case StepKind::select:
            return step.on ? sc::StatementBody{sc::FinderSelect{{"selected.txt"}}}
                           : sc::StatementBody{sc::FinderOpen{""}};
        case StepKind::layout:
            return parsed("keyboard layout " + std::string(layoutWord(step.layout)), true);
        case StepKind::switchLayout:
            return parsed("keyboard switch " + std::string(layoutWord(step.layout)), false);
        case StepKind::menuCopy:
            return parsed("finder menu copy", false);
        case StepKind::writtenBy:
            return parsed("pasteboard written-by com.example.ClipboardManager", false);
    }
    return sc::Wait{};
}

bool namesNameless(const Step& step) {
    if (step.app == App::nameless &&
        (step.kind == StepKind::activate || step.kind == StepKind::frontmost)) {
        return true;
    }
    for (const Step& inner : step.inner) {
        if (namesNameless(inner)) {
            return true;
        }
    }
    return false;
}

std::string_view bundleIdentifier(App app) {
    switch (app) {
        case App::finder:
            return system::finderBundleIdentifier;
        case App::settings:
            return system::settingsBundleIdentifier;
        default:
            return appWord(app);
    }
}

// The session's application for `app`, if it runs; the nameless one only once a step named it,
// since asking for it starts it.
system::SimApplication* running(system::Session& session, App app, bool namelessNamed) {
    if (app == App::none) {
        return nullptr;
    }
    if (app == App::nameless) {
        return namelessNamed ? &session.applications.nameless() : nullptr;
    }
    if (app == App::skelvane) {
        // Registered under its bundle's identifier; found by its process.
        return session.skelvaneRunning() ? session.applications.findByPid(session.skelvane.pid())
                                         : nullptr;
    }
    return session.applications.find(bundleIdentifier(app));
}

Delivered toDelivered(const system::KeyEvent& event) {
    Delivered delivered;
    switch (event.type) {
        case EventType::keyDown:
            delivered.type = DeliveredType::down;
            break;
        case EventType::keyUp:
            delivered.type = DeliveredType::up;
            break;
        case EventType::flagsChanged:
            delivered.type = DeliveredType::flags;
            break;
        default:
            delivered.type = DeliveredType::other;
            break;
    }
    delivered.chord = sc::Chord{event.keyCode, event.flags};
    if (event.type == EventType::flagsChanged) {
        delivered.chord.keyCode = 0;
    }
    delivered.marked = event.userData == syntheticEventMarker;
    if (!delivered.marked) {
        delivered.otherUserData = event.userData;
    }
    return delivered;
}

Observation observe(system::Session& session, bool namelessNamed) {
    Observation observation;
    if (session.skelvaneRunning()) {
        observation.cutMode = GlobalKeyboardHandler::shared().isCutModeActive.get();
        observation.hasPermissions = GlobalKeyboardHandler::shared().hasPermissions.get();
    }
    const auto& taps = session.events.taps();
    observation.tap = taps.empty()           ? TapState::none
                      : taps.front().enabled ? TapState::enabled
                                             : TapState::disabled;
    observation.tapsCreated = session.events.tapsCreated();
    observation.frontmost = App::none;
    for (App app : everyApp) {
        if (auto* application = running(session, app, namelessNamed);
            application != nullptr && application == session.applications.frontmost()) {
            observation.frontmost = app;
        }
    }
    observation.cutModeAnnouncements = session.announcements.take("isCutModeActive");
    observation.permissionAnnouncements = session.announcements.take("hasPermissions");
    observation.printed = session.standardOutput.takeUnchecked();
    for (App app : everyApp) {
        if (auto* application = running(session, app, namelessNamed)) {
            std::vector<Delivered> events;
            for (const auto& event : application->takeUnchecked()) {
                events.push_back(toDelivered(event));
            }
            if (!events.empty()) {
                observation.delivered.emplace_back(app, std::move(events));
            }
        }
    }
    return observation;
}

std::vector<std::string> splitReport(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<sc::Statement> preamble() {
    return {sc::Statement{0, 1, sc::File{"selected.txt", "selected in Finder"}},
            sc::Statement{0, 1, sc::FinderSelect{{"selected.txt"}}}};
}

std::vector<sc::Statement> toStatements(const std::vector<Step>& steps) {
    std::vector<sc::Statement> statements;
    int line = 0;
    for (const Step& step : steps) {
        const int first = ++line;
        sc::StatementBody body = toBody(step, line);
        statements.push_back(sc::Statement{first, 1, std::move(body)});
    }
    return statements;
}

RealRun runInRealSession(const std::vector<Step>& steps) {
    const auto statements = toStatements(steps);
    const simulator::ChildResult child = simulator::runInFreshProcess([&](std::string& report) {
        system::Session session;
        simulator::watchInvariants(session);
        simulator::Interpreter interpreter(session, {});
        for (const auto& statement : preamble()) {
            if (auto outcome = interpreter.execute(statement); !outcome) {
                report += "failed: " + outcome.error().message + "\n";
                return 0;
            }
        }
        bool namelessNamed = false;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            namelessNamed = namelessNamed || namesNameless(steps[i]);
            if (auto outcome = interpreter.execute(statements[i]); !outcome) {
                report += "failed: " + outcome.error().message + "\n";
                return 0;
            }
            report += format(observe(session, namelessNamed)) + "\n";
        }
        if (auto checked = simulator::checkInvariants(session); !checked) {
            report += checked.error() + "\n";
        }
        return 0;
    });
    RealRun run;
    if (!child.reported) {
        run.problem = child.problem;
        return run;
    }
    run.lines = splitReport(child.report);
    return run;
}

}  // namespace skelvane::property
