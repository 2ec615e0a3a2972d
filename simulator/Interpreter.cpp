#include "simulator/Interpreter.h"

#include <cstdio>
#include <type_traits>

#include "app/ProcessEntry.h"
#include "keyboard/GlobalKeyboardHandler.h"
#include "launch/LaunchManager.h"
#include "simulator/Snapshot.h"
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
std::optional<Failure> compareBlock(int statementLine, const std::vector<Want>& want,
                                    const std::vector<Got>& got, Match match, WantText wantText,
                                    GotText gotText, const BlockWording& words) {
    const std::size_t common = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!match(want[i], got[i])) {
            return Failure{want[i].line,
                           "expected " + wantText(want[i]) + ", got " + gotText(got[i])};
        }
    }
    if (got.size() < want.size()) {
        const auto& missing = want[got.size()];
        return Failure{missing.line, "expected " + wantText(missing) + ", got " +
                                         (got.empty() ? words.gotNothing : words.gotNoMore)};
    }
    if (got.size() > want.size()) {
        std::string extra;
        for (std::size_t i = want.size(); i < got.size(); ++i) {
            extra += (extra.empty() ? "" : ", ") + gotText(got[i]);
        }
        return Failure{statementLine,
                       "expected " + (want.empty() ? words.wantedNothing : words.wantedNoMore) +
                           ", got " + extra};
    }
    return std::nullopt;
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
        hardware(keyEvent(EventType::keyDown, s.chord, 0, false), "key");
        if (auto failure = settleHere()) {
            return failure;
        }
        hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyDown& s) const {
        hardware(keyEvent(EventType::keyDown, s.chord, 0, false), "key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyUp& s) const {
        hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyHold& s) const {
        // Each repeat is a piece of work of its own; past this a hold is a runaway, not a test.
        constexpr sc::Count maxRepeats = 100'000;
        if (s.count > maxRepeats) {
            return expected("a hold of at most " + std::to_string(maxRepeats) + " key-downs",
                            std::to_string(s.count));
        }
        for (sc::Count i = 0; i < s.count; ++i) {
            hardware(keyEvent(EventType::keyDown, s.chord, 0, i > 0), "key");
            if (auto failure = settleHere()) {
                return failure;
            }
        }
        hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "key");
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::KeyFlags& s) const {
        Event event(EventType::flagsChanged);
        event.setFlags(s.flags);
        hardware(event, "modifiers");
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
        const auto got = std::get<SimApplication*>(target)->takeUnchecked();
        return compareBlock(
            line_, s.events, got, matches, describeExpected, describeReceived,
            BlockWording{"nothing", "nothing more", "nothing delivered to " + s.app.text,
                         "nothing more delivered to " + s.app.text});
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
        return compareBlock(
            line_, s.lines, got,
            [](const sc::TextLine& want, const std::string& line) { return want.text == line; },
            [](const sc::TextLine& want) { return sc::quoteAsSource(want.text); },
            [](const std::string& line) { return sc::quoteAsSource(line); },
            BlockWording{"nothing", "nothing more", "nothing on stdout", "nothing more on stdout"});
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

    // ---- login ----
    static system::LoginItemStore::Status storeStatus(sc::LoginStatus status) {
        switch (status) {
            case sc::LoginStatus::notRegistered:
                return system::LoginItemStore::Status::notRegistered;
            case sc::LoginStatus::enabled:
                return system::LoginItemStore::Status::enabled;
            case sc::LoginStatus::requiresApproval:
                return system::LoginItemStore::Status::requiresApproval;
            case sc::LoginStatus::notFound:
                return system::LoginItemStore::Status::notFound;
        }
        return system::LoginItemStore::Status::notRegistered;
    }
    static const char* statusText(system::LoginItemStore::Status status) {
        switch (status) {
            case system::LoginItemStore::Status::notRegistered:
                return "not-registered";
            case system::LoginItemStore::Status::enabled:
                return "enabled";
            case system::LoginItemStore::Status::requiresApproval:
                return "requires-approval";
            case system::LoginItemStore::Status::notFound:
                return "not-found";
        }
        return "";
    }
    static system::LoginItemStore::Outcome storeOutcome(sc::LoginOutcome outcome) {
        switch (outcome) {
            case sc::LoginOutcome::ok:
                return system::LoginItemStore::Outcome::ok;
            case sc::LoginOutcome::approval:
                return system::LoginItemStore::Outcome::approval;
            case sc::LoginOutcome::fail:
                return system::LoginItemStore::Outcome::fail;
        }
        return system::LoginItemStore::Outcome::ok;
    }
    std::optional<Failure> operator()(const sc::LoginItemStatus& s) const {
        session_.loginItems.status = storeStatus(s.status);
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::LoginItemRegister& s) const {
        session_.loginItems.registerOutcome = storeOutcome(s.outcome);
        session_.loginItems.registerError = s.description;
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::LoginItemUnregister& s) const {
        session_.loginItems.unregisterOutcome = storeOutcome(s.outcome);
        session_.loginItems.unregisterError = s.description;
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::ExpectLaunchAtLogin& s) const {
        const std::string want = "launch-at-login " + onOff(s.on);
        if (!session_.skelvaneRunning()) {
            return expected(want, std::string(notRunning));
        }
        const bool got = LaunchManager::shared().isEnabled;
        return got == s.on ? std::nullopt : expected(want, "launch-at-login " + onOff(got));
    }
    std::optional<Failure> operator()(const sc::ExpectLoginItemStatus& s) const {
        const auto want = storeStatus(s.status);
        const auto got = session_.loginItems.status;
        return got == want ? std::nullopt
                           : expected(std::string("loginitem status ") + statusText(want),
                                      std::string("loginitem status ") + statusText(got));
    }
    std::optional<Failure> operator()(const sc::ExpectLoginItemCalls& s) const {
        const bool registering = s.call == sc::LoginCall::registerItem;
        const int got =
            registering ? session_.loginItems.registerCalls : session_.loginItems.unregisterCalls;
        const std::string what =
            std::string("loginitem calls ") + (registering ? "register " : "unregister ");
        return got == s.count
                   ? std::nullopt
                   : expected(what + std::to_string(s.count), what + std::to_string(got));
    }

    // ---- menu ----
    std::optional<Failure> operator()(const sc::Language& s) const {
        session_.preferences.language = s.code;
        return settleHere();
    }
    static std::string entryText(const system::MenuEntry& entry) {
        if (entry.separator) {
            return "---";
        }
        std::string text = sc::quoteAsSource(entry.title);
        if (entry.symbol) {
            text += " symbol " + sc::quoteAsSource(*entry.symbol);
        }
        if (!entry.enabled) {
            text += " disabled";
        }
        return text;
    }
    static std::string entryText(const sc::MenuEntry& entry) {
        if (entry.separator) {
            return "---";
        }
        std::string text = sc::quoteAsSource(entry.title);
        if (entry.symbol) {
            text += " symbol " + sc::quoteAsSource(*entry.symbol);
        }
        if (entry.disabled) {
            text += " disabled";
        }
        return text;
    }
    std::optional<Failure> operator()(const sc::MenuChoose& s) const {
        const auto& item = session_.menuBar.skelvaneItem;
        if (!session_.skelvaneRunning() || !item) {
            return expected("a menu item " + sc::quoteAsSource(s.title), std::string(notRunning));
        }
        if (session_.trace.enabled()) {
            std::string shown;
            for (const auto& entry : item->menu) {
                shown += (shown.empty() ? "" : " | ") + entryText(entry);
            }
            session_.note("menu", "the menu opens: " + shown);
        }
        std::string titles;
        for (const auto& entry : item->menu) {
            if (entry.separator) {
                continue;
            }
            if (entry.title == s.title) {
                if (!entry.enabled) {
                    session_.note("menu", "chose the disabled item " + sc::quoteAsSource(s.title) +
                                              ": nothing happens");
                    return settleHere();
                }
                session_.note("menu", "chose " + sc::quoteAsSource(s.title));
                session_.mainThread.enqueue(WorkItem{
                    WorkKind::userAction, Owner::skelvane,
                    "menu item " + sc::quoteAsSource(s.title) + " runs its action", entry.action});
                return settleHere();
            }
            titles += (titles.empty() ? "" : ", ") + sc::quoteAsSource(entry.title);
        }
        return expected("a menu item " + sc::quoteAsSource(s.title),
                        "a menu of " + (titles.empty() ? std::string("nothing") : titles));
    }
    std::optional<Failure> operator()(const sc::ExpectIcon& s) const {
        const auto& item = session_.menuBar.skelvaneItem;
        const std::string want = "icon " + sc::quoteAsSource(s.symbol);
        if (!session_.skelvaneRunning() || !item) {
            return expected(want, std::string(notRunning));
        }
        return item->symbol == s.symbol ? std::nullopt
                                        : expected(want, "icon " + sc::quoteAsSource(item->symbol));
    }
    std::optional<Failure> operator()(const sc::ExpectMenu& s) const {
        const auto& item = session_.menuBar.skelvaneItem;
        if (!session_.skelvaneRunning() || !item) {
            return expected("a menu", std::string(notRunning));
        }
        return compareBlock(
            line_, s.entries, item->menu,
            [](const sc::MenuEntry& want, const system::MenuEntry& entry) {
                return entryText(want) == entryText(entry);
            },
            [](const sc::MenuEntry& want) { return entryText(want); },
            [](const system::MenuEntry& entry) { return entryText(entry); },
            BlockWording{"the end of the menu", "the end of the menu", "the end of the menu",
                         "the end of the menu"});
    }
    std::optional<Failure> operator()(const sc::ExpectRunning& s) const {
        const bool got = session_.skelvaneRunning();
        auto text = [](bool running) { return std::string("running ") + (running ? "yes" : "no"); };
        return got == s.running ? std::nullopt : expected(text(s.running), text(got));
    }

    // ---- windows ----
    std::optional<Failure> operator()(const sc::BundleKey& s) const {
        if (auto problem = in_.editBundle(InfoChange{false, s})) {
            return fail(*problem);
        }
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::BundleInfoAbsent&) const {
        if (auto problem = in_.editBundle(InfoChange{true, {}})) {
            return fail(*problem);
        }
        return settleHere();
    }
    system::WindowRecord* window(const std::string& identifier) const {
        return session_.windowServer.findByIdentifier(identifier);
    }
    std::optional<Failure> operator()(const sc::Click& s) const {
        auto* record = window(s.window);
        if (record == nullptr) {
            return expected("a window " + s.window + " to click in", "no such window open");
        }
        std::vector<const platform::ui::ResolvedView*> buttons;
        collectButtons(record->content, buttons);
        std::string titles;
        for (const auto* button : buttons) {
            if (button->title() == s.title) {
                session_.note("windows", "click " + sc::quoteAsSource(s.title) + " in " + s.window);
                session_.mainThread.enqueue(WorkItem{
                    WorkKind::userAction, Owner::skelvane,
                    "button " + sc::quoteAsSource(s.title) + " runs its action", button->action});
                return settleHere();
            }
            titles += (titles.empty() ? "" : ", ") + sc::quoteAsSource(button->title());
        }
        return expected("a button " + sc::quoteAsSource(s.title) + " in " + s.window,
                        titles.empty() ? std::string("no buttons") : "buttons " + titles);
    }
    static void collectButtons(const std::vector<platform::ui::ResolvedView>& views,
                               std::vector<const platform::ui::ResolvedView*>& out) {
        for (const auto& view : views) {
            if (view.kind == platform::ui::ResolvedView::Kind::button) {
                out.push_back(&view);
            } else {
                collectButtons(view.children, out);
            }
        }
    }
    static bool showsText(const std::vector<platform::ui::ResolvedView>& views,
                          const std::string& text) {
        for (const auto& view : views) {
            if ((view.kind == platform::ui::ResolvedView::Kind::text && view.text == text) ||
                (view.kind == platform::ui::ResolvedView::Kind::button && view.title() == text) ||
                showsText(view.children, text)) {
                return true;
            }
        }
        return false;
    }
    std::optional<Failure> operator()(const sc::Close& s) const {
        auto* record = window(s.window);
        if (record == nullptr) {
            return expected("a window " + s.window + " to close", "no such window open");
        }
        session_.note("windows", "the user closes " + s.window);
        session_.windowServer.close(record->instance);
        return settleHere();
    }
    std::optional<Failure> operator()(const sc::ExpectWindowOpen& s) const {
        const bool got = window(s.window) != nullptr;
        auto text = [&s](bool open) { return "window " + s.window + (open ? " open" : " closed"); };
        return got == s.open ? std::nullopt : expected(text(s.open), text(got));
    }
    std::optional<Failure> operator()(const sc::ExpectWindowCount& s) const {
        const int got = session_.windowServer.count(s.window);
        return got == s.count ? std::nullopt
                              : expected("windows " + s.window + " " + std::to_string(s.count),
                                         std::to_string(got));
    }
    std::optional<Failure> operator()(const sc::ExpectWindowTitle& s) const {
        const std::string want = "window " + s.window + " title " + sc::quoteAsSource(s.title);
        auto* record = window(s.window);
        if (record == nullptr) {
            return expected(want, "no such window open");
        }
        return record->title == s.title
                   ? std::nullopt
                   : expected(want, "title " + sc::quoteAsSource(record->title));
    }
    static std::string sizeText(double width, double height) {
        auto number = [](double value) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", value);
            return std::string(text);
        };
        return number(width) + "x" + number(height);
    }
    std::optional<Failure> operator()(const sc::ExpectWindowSize& s) const {
        const std::string want =
            "window " + s.window + " size " +
            sizeText(static_cast<double>(s.width), static_cast<double>(s.height));
        auto* record = window(s.window);
        if (record == nullptr) {
            return expected(want, "no such window open");
        }
        const bool same = record->width == static_cast<double>(s.width) &&
                          record->height == static_cast<double>(s.height);
        return same ? std::nullopt
                    : expected(want, "size " + sizeText(record->width, record->height));
    }
    std::optional<Failure> operator()(const sc::ExpectWindowResizable& s) const {
        auto text = [&s](bool resizable) {
            return "window " + s.window + " resizable " + (resizable ? "yes" : "no");
        };
        auto* record = window(s.window);
        if (record == nullptr) {
            return expected(text(s.resizable), "no such window open");
        }
        return record->resizable == s.resizable
                   ? std::nullopt
                   : expected(text(s.resizable), text(record->resizable));
    }
    std::optional<Failure> operator()(const sc::ExpectWindowText& s) const {
        const std::string want =
            "window " + s.window + (s.shown ? " shows " : " lacks ") + sc::quoteAsSource(s.text);
        auto* record = window(s.window);
        if (record == nullptr) {
            return expected(want, "no such window open");
        }
        const bool got = showsText(record->content, s.text);
        if (got == s.shown) {
            return std::nullopt;
        }
        return expected(want, got ? "it shown" : "it not shown");
    }
    std::optional<Failure> operator()(const sc::ExpectOpened& s) const {
        const auto got = session_.urlHandlers.takeUnchecked();
        return compareBlock(
            line_, s.urls, got,
            [](const sc::TextLine& want, const system::UrlHandlers::Opened& opened) {
                return want.text == opened.url;
            },
            [](const sc::TextLine& want) { return sc::quoteAsSource(want.text); },
            [](const system::UrlHandlers::Opened& opened) { return sc::quoteAsSource(opened.url); },
            BlockWording{"nothing opened", "nothing more", "nothing opened",
                         "nothing more opened"});
    }

    // ---- pixels ----
    std::optional<Failure> operator()(const sc::Snapshot& s) const {
        if (auto problem = takeSnapshot(session_, s)) {
            return fail(*problem);
        }
        return settleHere();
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
    if (session_.preferences.bundlePath.empty()) {
        session_.preferences.bundlePath = SKELVANE_BUNDLE_DIR;
    }
    // Traces name keys as scenarios write them.
    system::eventFormatter() = [](const Event& event) {
        return describeReceived(system::ReceivedEvent{
            event.type(),
            static_cast<platform::quartz::KeyCode>(
                event.integerField(EventField::keyboardEventKeycode)),
            event.flags(), event.integerField(EventField::eventSourceUserData)});
    };
}

std::optional<std::string> Interpreter::editBundle(InfoChange change) {
    bundleChanges_.push_back(std::move(change));
    const auto copy = session_.scratch.root() / "Skelvane.app";
    if (auto problem = writeBundleCopy(SKELVANE_BUNDLE_DIR, copy, bundleChanges_)) {
        return problem;
    }
    session_.preferences.bundlePath = copy;
    return std::nullopt;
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
