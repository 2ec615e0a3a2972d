#include "simulator/Interpreter.h"

#include <cstdio>
#include <type_traits>

#include "app/ProcessEntry.h"
#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/scenario/Quote.h"

namespace skelvane::simulator {

namespace sc = scenario;
using platform::quartz::Event;
using platform::quartz::EventField;
using platform::quartz::EventType;
using system::Owner;
using system::SimApplication;
using system::WorkItem;
using system::WorkKind;

namespace {

constexpr std::string_view notRunning = "no answer: Skelvane is not running";

std::string onOff(bool on) {
    return on ? "on" : "off";
}

std::string deliveredText(EventType type, sc::Chord chord, bool marked) {
    std::string text;
    if (type == EventType::flagsChanged) {
        return "flags " + sc::formatModifiers(chord.flags);
    }
    text = (type == EventType::keyDown ? "down " : type == EventType::keyUp ? "up " : "event ");
    text += sc::formatChord(chord);
    if (marked) {
        text += " marked";
    }
    return text;
}

std::string describeReceived(const system::ReceivedEvent& event) {
    const bool marked = event.userData == syntheticEventMarker;
    std::string text = deliveredText(event.type, sc::Chord{event.keyCode, event.flags}, marked);
    if (!marked && event.userData != 0) {
        text += " (user data " + std::to_string(event.userData) + ")";
    }
    return text;
}

std::string describeExpected(const sc::DeliveredEvent& event) {
    const EventType type = event.kind == sc::DeliveredKind::down ? EventType::keyDown
                           : event.kind == sc::DeliveredKind::up ? EventType::keyUp
                                                                 : EventType::flagsChanged;
    return deliveredText(type, event.chord, event.marked);
}

bool matches(const sc::DeliveredEvent& expected, const system::ReceivedEvent& got) {
    switch (expected.kind) {
        case sc::DeliveredKind::flags:
            return got.type == EventType::flagsChanged && got.flags == expected.chord.flags;
        case sc::DeliveredKind::down:
        case sc::DeliveredKind::up: {
            const EventType type =
                expected.kind == sc::DeliveredKind::down ? EventType::keyDown : EventType::keyUp;
            const std::int64_t userData = expected.marked ? syntheticEventMarker : 0;
            return got.type == type && got.keyCode == expected.chord.keyCode &&
                   got.flags == expected.chord.flags && got.userData == userData;
        }
    }
    return false;
}

const char* tapStateText(sc::TapState state) {
    switch (state) {
        case sc::TapState::none:
            return "none";
        case sc::TapState::enabled:
            return "enabled";
        case sc::TapState::disabled:
            return "disabled";
    }
    return "none";
}

const char* propertyName(sc::NotifiedProperty property) {
    switch (property) {
        case sc::NotifiedProperty::hasPermissions:
            return "hasPermissions";
        case sc::NotifiedProperty::isCutModeActive:
            return "isCutModeActive";
        case sc::NotifiedProperty::isEnabled:
            return "isEnabled";
    }
    return "";
}

Event keyEvent(EventType type, sc::Chord chord, std::int64_t userData, bool autorepeat) {
    Event event(type);
    event.setFlags(chord.flags);
    event.setIntegerField(EventField::keyboardEventKeycode, chord.keyCode);
    event.setIntegerField(EventField::eventSourceUserData, userData);
    event.setIntegerField(EventField::keyboardEventAutorepeat, autorepeat ? 1 : 0);
    return event;
}

}  // namespace

// Carries out one statement; `inTogether` queues input without settling in between.
class Interpreter::Step {
  public:
    Step(Interpreter& interpreter, int line, bool inTogether)
        : in_(interpreter), session_(interpreter.session_), line_(line), together_(inTogether) {}

    std::optional<Failure> fail(std::string message) const {
        return Failure{line_, std::move(message)};
    }
    std::optional<Failure> expected(const std::string& what, const std::string& got) const {
        return fail("expected " + what + ", got " + got);
    }
    std::optional<Failure> settleHere() const {
        return together_ ? std::nullopt : in_.settle(line_);
    }

    // The application `app` names, started when it is not running; null for `none`.
    std::variant<SimApplication*, std::string> resolve(const sc::AppRef& app) const {
        auto& apps = session_.applications;
        switch (app.kind) {
            case sc::AppRef::Kind::none:
                return static_cast<SimApplication*>(nullptr);
            case sc::AppRef::Kind::nameless:
                return &apps.nameless();
            case sc::AppRef::Kind::bundleIdentifier:
                return &apps.ensureRunning(app.text);
            case sc::AppRef::Kind::alias:
                break;
        }
        if (app.text == "skelvane") {
            if (!session_.skelvaneRunning()) {
                return std::string("Skelvane is not running");
            }
            return apps.findByPid(session_.skelvane.pid());
        }
        return &apps.ensureRunning(aliasIdentifier(app.text));
    }

    static std::string_view aliasIdentifier(std::string_view alias) {
        if (alias == "finder") {
            return system::finderBundleIdentifier;
        }
        if (alias == "settings") {
            return system::settingsBundleIdentifier;
        }
        if (alias == "browser") {
            return "com.apple.Safari";
        }
        if (alias == "mail") {
            return "com.apple.mail";
        }
        return system::skelvaneBundleIdentifier;
    }

    std::string appName(const SimApplication* app) const {
        if (app == nullptr) {
            return "none";
        }
        if (!app->bundleIdentifier()) {
            return "nameless";
        }
        return *app->bundleIdentifier();
    }

    void hardware(const Event& event, const char* origin) const {
        session_.events.postAtHardwareLevel(event, origin);
    }

    // ---- keyboard: setup ----
    std::optional<Failure> operator()(const sc::Trust& s) const {
        session_.trust.trusted = s.on;
        session_.note("trust", s.on ? "Skelvane is trusted for Accessibility"
                                    : "Skelvane is not trusted for Accessibility");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Frontmost& s) const {
        auto app = resolve(s.app);
        if (auto* problem = std::get_if<std::string>(&app)) {
            return fail(*problem);
        }
        session_.applications.setFrontmost(std::get<SimApplication*>(app));
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Fault& s) const {
        (s.kind == sc::FaultKind::tapCreate ? session_.faults.tapCreateFails
                                            : session_.faults.eventCreateFails) = s.fail;
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Folder& s) const {
        if (auto problem = session_.sandbox.makeFolder(s.path)) {
            return fail(*problem);
        }
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::File& s) const {
        if (auto problem = session_.sandbox.writeFile(s.path, s.content)) {
            return fail(*problem);
        }
        return settleHere();
    }

    // ---- keyboard: acting ----
    std::optional<Failure> operator()(const sc::Launch&) const {
        session_.launchSkelvane(&skelvane::processEntry);
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Activate& s) const {
        auto app = resolve(s.app);
        if (auto* problem = std::get_if<std::string>(&app)) {
            return fail(*problem);
        }
        SimApplication* target = std::get<SimApplication*>(app);
        auto& apps = session_.applications;
        session_.mainThread.enqueue(WorkItem{WorkKind::activation, Owner::system,
                                             "activate " + appName(target),
                                             [&apps, target] { apps.activate(target); }});
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Key& s) const {
        hardware(keyEvent(EventType::keyDown, s.chord, 0, false), "hardware key");
        if (auto failure = settleHere()) {
            return failure;
        }
        hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "hardware key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyDown& s) const {
        hardware(keyEvent(EventType::keyDown, s.chord, 0, false), "hardware key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyUp& s) const {
        hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "hardware key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyHold& s) const {
        for (sc::Count i = 0; i < s.count; ++i) {
            hardware(keyEvent(EventType::keyDown, s.chord, 0, i > 0), "hardware key");
            if (auto failure = settleHere()) {
                return failure;
            }
        }
        hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "hardware key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyFlags& s) const {
        Event event(EventType::flagsChanged);
        event.setFlags(s.flags);
        hardware(event, "hardware modifiers");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Post& s) const {
        const EventType type = s.edge == sc::KeyEdge::down ? EventType::keyDown : EventType::keyUp;
        hardware(keyEvent(type, s.chord, s.marked ? syntheticEventMarker : 0, false),
                 "posted by another process:");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::SystemDisablesTap& s) const {
        const auto& taps = session_.events.taps();
        if (taps.empty()) {
            return expected("an event tap of Skelvane's to disable", "none");
        }
        session_.events.disableTap(taps.front().id, s.reason == sc::TapDisableReason::timeout
                                                        ? EventType::tapDisabledByTimeout
                                                        : EventType::tapDisabledByUserInput);
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::FinderOpen& s) const {
        if (auto problem = session_.finder().open(s.path)) {
            return fail(*problem);
        }
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::FinderSelect& s) const {
        if (auto problem = session_.finder().select(s.names)) {
            return fail(*problem);
        }
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::Wait& s) const {
        if (!session_.mainThread.advanceBy(s.duration)) {
            return runaway();
        }
        return std::nullopt;
    }
    std::optional<Failure> operator()(const sc::Together& s) const {
        for (const auto& inner : s.statements) {
            Step step(in_, inner.line, true);
            if (auto failure = std::visit(step, inner.body)) {
                return failure;
            }
        }
        return in_.settle(line_);
    }
    std::optional<Failure> operator()(const sc::Say& s) const {
        std::printf("%s\n", s.text.c_str());
        return settleHere();
    }

    // ---- keyboard: checking ----
    std::optional<Failure> operator()(const sc::ExpectCutMode& s) const {
        const std::string want = "cutmode " + onOff(s.on);
        if (!session_.skelvaneRunning()) {
            return expected(want, std::string(notRunning));
        }
        const bool got = GlobalKeyboardHandler::shared().isCutModeActive;
        return got == s.on ? std::nullopt : expected(want, "cutmode " + onOff(got));
    }
    std::optional<Failure> operator()(const sc::ExpectPermissions& s) const {
        auto text = [](bool granted) {
            return std::string("permissions ") + (granted ? "granted" : "missing");
        };
        if (!session_.skelvaneRunning()) {
            return expected(text(s.granted), std::string(notRunning));
        }
        const bool got = GlobalKeyboardHandler::shared().hasPermissions;
        return got == s.granted ? std::nullopt : expected(text(s.granted), text(got));
    }
    std::optional<Failure> operator()(const sc::ExpectTap& s) const {
        const std::string want = std::string("tap ") + tapStateText(s.state);
        if (!session_.skelvaneRunning()) {
            return expected(want, std::string(notRunning));
        }
        const auto& taps = session_.events.taps();
        const sc::TapState got = taps.empty()           ? sc::TapState::none
                                 : taps.front().enabled ? sc::TapState::enabled
                                                        : sc::TapState::disabled;
        return got == s.state ? std::nullopt
                              : expected(want, std::string("tap ") + tapStateText(got));
    }
    std::optional<Failure> operator()(const sc::ExpectTapsCreated& s) const {
        const auto got = session_.events.tapsCreated();
        return got == s.count ? std::nullopt
                              : expected("taps-created " + std::to_string(s.count),
                                         "taps-created " + std::to_string(got));
    }
    std::optional<Failure> operator()(const sc::ExpectFrontmost& s) const {
        auto want = resolve(s.app);
        if (auto* problem = std::get_if<std::string>(&want)) {
            return expected("frontmost " + s.app.text, *problem);
        }
        SimApplication* got = session_.applications.frontmost();
        return got == std::get<SimApplication*>(want)
                   ? std::nullopt
                   : expected("frontmost " + s.app.text, "frontmost " + appName(got));
    }
    std::optional<Failure> operator()(const sc::ExpectDelivered& s) const {
        auto target = resolve(s.app);
        if (auto* problem = std::get_if<std::string>(&target)) {
            return expected("events delivered to " + s.app.text, *problem);
        }
        auto* app = std::get<SimApplication*>(target);
        const auto got = app->takeUnchecked();
        const std::size_t common = std::min(got.size(), s.events.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (!matches(s.events[i], got[i])) {
                return Failure{s.events[i].line, "expected " + describeExpected(s.events[i]) +
                                                     ", got " + describeReceived(got[i])};
            }
        }
        if (got.size() < s.events.size()) {
            const auto& missing = s.events[got.size()];
            return Failure{missing.line, "expected " + describeExpected(missing) + ", got " +
                                             (got.empty() ? "nothing" : "nothing more")};
        }
        if (got.size() > s.events.size()) {
            std::string extra;
            for (std::size_t i = s.events.size(); i < got.size(); ++i) {
                extra += (extra.empty() ? "" : ", ") + describeReceived(got[i]);
            }
            return expected(s.events.empty() ? "nothing delivered to " + s.app.text
                                             : "nothing more delivered to " + s.app.text,
                            extra);
        }
        return std::nullopt;
    }
    std::optional<Failure> operator()(const sc::ExpectFile& s) const {
        const std::string want = "file " + s.path + " " + sc::quoteAsSource(s.content);
        auto got = session_.sandbox.readFile(s.path);
        if (!got) {
            return expected(want, "no file");
        }
        return *got == s.content ? std::nullopt : expected(want, sc::quoteAsSource(*got));
    }
    std::optional<Failure> operator()(const sc::ExpectNoFile& s) const {
        return session_.sandbox.exists(s.path)
                   ? expected("no file " + s.path, "an item at " + s.path)
                   : std::nullopt;
    }
    std::optional<Failure> operator()(const sc::ExpectStdout& s) const {
        const auto got = session_.standardOutput.takeUnchecked();
        const std::size_t common = std::min(got.size(), s.lines.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (got[i] != s.lines[i].text) {
                return Failure{s.lines[i].line, "expected " + sc::quoteAsSource(s.lines[i].text) +
                                                    ", got " + sc::quoteAsSource(got[i])};
            }
        }
        if (got.size() < s.lines.size()) {
            const auto& missing = s.lines[got.size()];
            return Failure{missing.line, "expected " + sc::quoteAsSource(missing.text) + ", got " +
                                             (got.empty() ? "nothing" : "nothing more")};
        }
        if (got.size() > s.lines.size()) {
            std::string extra;
            for (std::size_t i = s.lines.size(); i < got.size(); ++i) {
                extra += (extra.empty() ? "" : ", ") + sc::quoteAsSource(got[i]);
            }
            return expected(s.lines.empty() ? "nothing on stdout" : "nothing more on stdout",
                            extra);
        }
        return std::nullopt;
    }
    std::optional<Failure> operator()(const sc::ExpectNotified& s) const {
        const int got = session_.announcements.take(propertyName(s.property));
        return got == s.count ? std::nullopt
                              : expected(std::string("notified ") + propertyName(s.property) + " " +
                                             std::to_string(s.count),
                                         std::to_string(got));
    }
    std::optional<Failure> operator()(const sc::ExpectPrompts& s) const {
        const int got = session_.trust.prompts;
        return got == s.count ? std::nullopt
                              : expected("prompts " + std::to_string(s.count),
                                         "prompts " + std::to_string(got));
    }

    // Statements of capabilities this build does not carry yet.
    template <class Other>
    std::optional<Failure> operator()(const Other&) const {
        return fail("this statement is not supported by this build of skelvane-sim yet");
    }

    std::optional<Failure> runaway() const {
        return expected("the session to settle",
                        "more than " + std::to_string(system::MainThread::maxStepsPerSettle) +
                            " pieces of main-thread work (a runaway loop)");
    }

  private:
    Interpreter& in_;
    system::Session& session_;
    int line_;
    bool together_;
};

Interpreter::Interpreter(system::Session& session, InterpreterOptions options)
    : session_(session), options_(std::move(options)) {
    // Traces name keys as scenarios write them.
    system::eventFormatter() = [](const Event& event) {
        return describeReceived(system::ReceivedEvent{
            event.type(),
            static_cast<platform::quartz::KeyCode>(
                event.integerField(EventField::keyboardEventKeycode)),
            event.flags(), event.integerField(EventField::eventSourceUserData)});
    };
}

std::optional<Failure> Interpreter::settle(int line) {
    if (!session_.mainThread.settle()) {
        return Step(*this, line, false).runaway();
    }
    return std::nullopt;
}

std::optional<Failure> Interpreter::execute(const sc::Statement& statement) {
    if (options_.trace && statement.line >= 1 &&
        static_cast<std::size_t>(statement.line) <= options_.sourceLines.size()) {
        session_.note("scenario",
                      "line " + std::to_string(statement.line) + ": " +
                          options_.sourceLines[static_cast<std::size_t>(statement.line) - 1]);
    }
    Step step(*this, statement.line, false);
    return std::visit(step, statement.body);
}

std::optional<Failure> Interpreter::run(const sc::Scenario& scenario) {
    for (const auto& statement : scenario.statements) {
        if (auto failure = execute(statement)) {
            return failure;
        }
    }
    return std::nullopt;
}

}  // namespace skelvane::simulator
