#include "tests/property/ScenarioText.h"

#include <optional>
#include <set>

#include "simulator/scenario/StatementText.h"
#include "tests/property/RealSession.h"

namespace skelvane::property {

namespace sc = scenario;

namespace {

sc::AppRef checkedRef(App app) {
    const std::string word(appWord(app));
    if (app == App::textEdit || app == App::finderLookalike) {
        return sc::AppRef{sc::AppRef::Kind::bundleIdentifier, word};
    }
    return sc::AppRef{sc::AppRef::Kind::alias, word};
}

sc::DeliveredEvent expectedEvent(const Delivered& event) {
    sc::DeliveredEvent expected;
    expected.kind = event.type == DeliveredType::up      ? sc::DeliveredKind::up
                    : event.type == DeliveredType::flags ? sc::DeliveredKind::flags
                                                         : sc::DeliveredKind::down;
    expected.chord = event.chord;
    expected.marked = event.marked;
    return expected;
}

void add(std::string& text, const sc::StatementBody& body) {
    text += sc::describe(body) + "\n";
}

}  // namespace

std::string scenarioText(const std::vector<Step>& steps,
                         const std::vector<Observation>& predicted) {
    std::string text;
    for (const auto& statement : preamble()) {
        add(text, statement.body);
    }
    const auto statements = toStatements(steps);
    std::set<App> received;
    const Observation* previous = nullptr;
    std::optional<TapState> tapChecked;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        add(text, statements[i].body);
        if (i >= predicted.size()) {
            continue;
        }
        const Observation& now = predicted[i];
        if (now.cutMode) {
            add(text, sc::ExpectCutMode{*now.cutMode});
        }
        if (now.hasPermissions &&
            (previous == nullptr || previous->hasPermissions != now.hasPermissions)) {
            add(text, sc::ExpectPermissions{*now.hasPermissions});
        }
        // Skelvane's own state can be asked for only while it runs.
        if (now.cutMode && (!tapChecked || *tapChecked != now.tap)) {
            add(text, sc::ExpectTap{now.tap == TapState::none      ? sc::TapState::none
                                    : now.tap == TapState::enabled ? sc::TapState::enabled
                                                                   : sc::TapState::disabled});
            tapChecked = now.tap;
        }
        if (now.cutModeAnnouncements > 0) {
            add(text, sc::ExpectNotified{sc::NotifiedProperty::isCutModeActive,
                                         now.cutModeAnnouncements});
        }
        if (now.permissionAnnouncements > 0) {
            add(text, sc::ExpectNotified{sc::NotifiedProperty::hasPermissions,
                                         now.permissionAnnouncements});
        }
        if (!now.printed.empty()) {
            sc::ExpectStdout printed;
            for (const auto& line : now.printed) {
                printed.lines.push_back(sc::TextLine{0, 0, line});
            }
            add(text, printed);
        }
        for (const auto& [app, events] : now.delivered) {
            if (app == App::nameless) {
                text += "# the nameless application received " + std::to_string(events.size()) +
                        " event(s)\n";
                continue;
            }
            sc::ExpectDelivered delivered{checkedRef(app), {}};
            for (const Delivered& event : events) {
                delivered.events.push_back(expectedEvent(event));
            }
            add(text, delivered);
            received.insert(app);
        }
        previous = &now;
    }
    if (previous != nullptr) {
        add(text, sc::ExpectTapsCreated{previous->tapsCreated});
        if (previous->cutMode) {
            add(text, sc::ExpectNotified{sc::NotifiedProperty::isCutModeActive, 0});
            add(text, sc::ExpectNotified{sc::NotifiedProperty::hasPermissions, 0});
        }
    }
    add(text, sc::ExpectStdout{});
    received.insert(App::finder);
    for (App app : received) {
        add(text, sc::ExpectDelivered{checkedRef(app), {}});
    }
    return text;
}

}  // namespace skelvane::property
