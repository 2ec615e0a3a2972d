
#include "app/ProcessEntry.h"
#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/BlockComparison.h"
#include "simulator/EventText.h"
#include "simulator/Step.h"
#include "simulator/Terminal.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementText.h"

namespace skelvane::simulator {

namespace sc = scenario;
using system::KeyEvent;
using EventType = system::KeyEventType;
using system::Owner;
using system::SimApplication;
using system::WorkItem;
using system::WorkKind;

namespace {

KeyEvent keyEvent(EventType type, sc::Chord chord, std::int64_t userData, bool autorepeat) {
    return KeyEvent{type, autorepeat, chord.keyCode, chord.flags, userData};
}

}  // namespace

std::optional<Failure> Interpreter::Step::operator()(const sc::Trust& s) const {
    session_.trust.setTrusted(s.on);
    session_.note("trust", s.on ? "Skelvane is trusted for Accessibility"
                                : "Skelvane is not trusted for Accessibility");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Frontmost& s) const {
    auto app = resolve(s.app);
    if (!app) {
        return fail(app.error());
    }
    session_.applications.setFrontmost(*app);
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Fault& s) const {
    (s.kind == sc::FaultKind::tapCreate ? session_.faults.tapCreateFails
                                        : session_.faults.eventCreateFails) = s.fail;
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Folder& s) const {
    if (auto made = session_.sandbox.makeFolder(s.path); !made) {
        return fail(made.error());
    }
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Volume& s) const {
    if (auto added = session_.volumes.add(s.name); !added) {
        return fail(added.error());
    }
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::File& s) const {
    if (auto written = session_.sandbox.writeFile(s.path, s.content); !written) {
        return fail(written.error());
    }
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Launch&) const {
    if (auto laidOut = in_.layOutBundle(); !laidOut) {
        return fail(laidOut.error());
    }
    session_.launchSkelvane(&skelvane::processEntry);
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Activate& s) const {
    auto app = resolve(s.app);
    if (!app) {
        return fail(app.error());
    }
    SimApplication* target = *app;
    auto& apps = session_.applications;
    session_.mainThread.enqueue(WorkItem{WorkKind::activation, Owner::system,
                                         "activate " + appName(target),
                                         [&apps, target] { apps.activate(target); }});
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Key& s) const {
    hardware(keyEvent(EventType::keyDown, s.chord, 0, false), "key");
    if (auto failure = settleHere()) {
        return failure;
    }
    hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "key");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::KeyDown& s) const {
    hardware(keyEvent(EventType::keyDown, s.chord, 0, false), "key");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::KeyUp& s) const {
    hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "key");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::KeyHold& s) const {
    for (sc::Count i = 0; i < s.count; ++i) {
        hardware(keyEvent(EventType::keyDown, s.chord, 0, i > 0), "key");
        if (auto failure = settleHere()) {
            return failure;
        }
    }
    hardware(keyEvent(EventType::keyUp, s.chord, 0, false), "key");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::KeyFlags& s) const {
    KeyEvent event;
    event.type = EventType::flagsChanged;
    event.flags = s.flags;
    hardware(event, "modifiers");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Post& s) const {
    const EventType type = s.edge == sc::KeyEdge::down ? EventType::keyDown : EventType::keyUp;
    // Another process's event: it says nothing about the keys the user holds.
    session_.events.postAtHardwareLevel(
        keyEvent(type, s.chord, s.marked ? syntheticEventMarker : 0, false),
        "posted by another process:");
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::SystemDisablesTap& s) const {
    const auto& taps = session_.events.taps();
    if (taps.empty()) {
        return expected("an event tap of Skelvane's to disable", "none");
    }
    const int id = taps.front().id;
    const EventType notice = s.reason == sc::TapDisableReason::timeout
                                 ? EventType::tapDisabledByTimeout
                                 : EventType::tapDisabledByUserInput;
    if (!together_) {
        session_.events.disableTap(id, notice);
        return settleHere();
    }
    auto& events = session_.events;
    session_.mainThread.enqueue(WorkItem{WorkKind::systemChange, Owner::system,
                                         "the system disables event tap " + std::to_string(id),
                                         [&events, id, notice] { events.disableTap(id, notice); }});
    return std::nullopt;
}

std::optional<Failure> Interpreter::Step::operator()(const sc::SystemTapTimeout& s) const {
    session_.events.setTapTimeout(s.duration);
    session_.note("taps", "the tap timeout is " + system::formatTime(s.duration));
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Busy& s) const {
    session_.mainThread.enqueueBusy(s.duration);
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::FinderOpen& s) const {
    if (auto opened = session_.finder().open(s.path); !opened) {
        return fail(opened.error());
    }
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::FinderSelect& s) const {
    if (auto selected = session_.finder().select(s.names); !selected) {
        return fail(selected.error());
    }
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Wait& s) const {
    if (!session_.mainThread.advanceBy(s.duration)) {
        return runaway();
    }
    return std::nullopt;
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Together& s) const {
    for (const auto& inner : s.statements) {
        Step step(in_, inner.line, true);
        if (auto failure = std::visit(step, inner.body)) {
            return failure;
        }
    }
    return in_.settle(line_);
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Say& s) const {
    printLine(s.text);
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectCutMode& s) const {
    const std::string want = "cutmode " + sc::word(sc::onOffWords, s.on);
    if (!session_.skelvaneRunning()) {
        return expected(want, std::string(notRunning));
    }
    const bool got = GlobalKeyboardHandler::shared().isCutModeActive;
    return got == s.on ? std::nullopt : expected(want, "cutmode " + sc::word(sc::onOffWords, got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectPermissions& s) const {
    auto text = [](bool granted) {
        return "permissions " + sc::word(sc::permissionWords, granted);
    };
    if (!session_.skelvaneRunning()) {
        return expected(text(s.granted), std::string(notRunning));
    }
    const bool got = GlobalKeyboardHandler::shared().hasPermissions;
    return got == s.granted ? std::nullopt : expected(text(s.granted), text(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectTap& s) const {
    const std::string want = "tap " + sc::word(sc::tapStateWords, s.state);
    if (!session_.skelvaneRunning()) {
        return expected(want, std::string(notRunning));
    }
    const auto& taps = session_.events.taps();
    const sc::TapState got = taps.empty()           ? sc::TapState::none
                             : taps.front().enabled ? sc::TapState::enabled
                                                    : sc::TapState::disabled;
    return got == s.state ? std::nullopt
                          : expected(want, "tap " + sc::word(sc::tapStateWords, got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectTapsCreated& s) const {
    const auto got = session_.events.tapsCreated();
    return got == s.count ? std::nullopt
                          : expected("taps-created " + std::to_string(s.count),
                                     "taps-created " + std::to_string(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectFrontmost& s) const {
    auto want = resolve(s.app);
    if (!want) {
        return expected("frontmost " + s.app.text, want.error());
    }
    SimApplication* got = session_.applications.frontmost();
    // `nameless` is any application without a bundle identifier, Skelvane's own process too when
    // its bundle declares none.
    if (s.app.kind == sc::AppRef::Kind::nameless && got != nullptr && !got->bundleIdentifier()) {
        return std::nullopt;
    }
    return got == *want ? std::nullopt
                        : expected("frontmost " + s.app.text, "frontmost " + appName(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectDelivered& s) const {
    auto target = resolve(s.app);
    if (!target) {
        return expected("events delivered to " + s.app.text, target.error());
    }
    SimApplication* application = *target;
    if (const std::size_t dropped = application->droppedUnchecked(); dropped > 0) {
        (void)application->takeUnchecked();
        return expected("events delivered to " + s.app.text,
                        "more than " + std::to_string(SimApplication::uncheckedLimit) +
                            " events since the previous check, too many to keep (" +
                            std::to_string(dropped) + " dropped)");
    }
    const auto got = application->takeUnchecked();
    return compareBlock(
        line_, s.events, got, matches,
        [](const sc::DeliveredEvent& want) { return sc::describe(want); }, describeReceived,
        BlockWording{"nothing", "nothing more", "nothing delivered to " + s.app.text,
                     "nothing more delivered to " + s.app.text});
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectFile& s) const {
    const std::string want = "file " + s.path + " " + sc::quoteAsSource(s.content);
    auto got = session_.sandbox.readFile(s.path);
    if (!got) {
        return expected(want, got.error());
    }
    return *got == s.content ? std::nullopt : expected(want, sc::quoteForMessage(*got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectNoFile& s) const {
    return session_.sandbox.exists(s.path) ? expected("no file " + s.path, "an item at " + s.path)
                                           : std::nullopt;
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectStdout& s) const {
    const auto got = session_.standardOutput.takeUnchecked();
    return compareBlock(
        line_, s.lines, got,
        [](const sc::TextLine& want, const std::string& line) { return want.text == line; },
        [](const sc::TextLine& want) { return sc::quoteAsSource(want.text); },
        [](const std::string& line) { return sc::quoteAsSource(line); },
        BlockWording{"nothing", "nothing more", "nothing on stdout", "nothing more on stdout"});
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectNotified& s) const {
    const std::string property = sc::word(sc::notifiedPropertyWords, s.property);
    const int got = session_.announcements.take(property);
    return got == s.count ? std::nullopt
                          : expected("notified " + property + " " + std::to_string(s.count),
                                     std::to_string(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectPrompts& s) const {
    const int got = session_.trust.prompts();
    return got == s.count
               ? std::nullopt
               : expected("prompts " + std::to_string(s.count), "prompts " + std::to_string(got));
}

}  // namespace skelvane::simulator
