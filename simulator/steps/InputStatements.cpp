#include "simulator/steps/InputStatements.h"

#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/Step.h"
#include "simulator/Terminal.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

using simulator::Failure;
using simulator::Outcome;
using simulator::printLine;
using simulator::Step;
using system::KeyEvent;
using EventType = system::KeyEventType;
using system::Owner;
using system::SimApplication;
using system::WorkItem;
using system::WorkKind;

namespace {

using Body = std::optional<StatementBody>;

KeyEvent keyEvent(EventType type, Chord chord, std::int64_t userData, bool autorepeat) {
    return KeyEvent{type, autorepeat, chord.keyCode, chord.flags, userData};
}

Body readActivate(StatementInput& in) {
    auto app = in.reader.application(true);
    return app ? Body{Activate{std::move(*app)}} : std::nullopt;
}

Body readKey(StatementInput& in) {
    const auto chord = in.reader.chord();
    return chord ? Body{Key{*chord}} : std::nullopt;
}

Body readKeyDown(StatementInput& in) {
    const auto chord = in.reader.chord();
    return chord ? Body{KeyDown{*chord}} : std::nullopt;
}

Body readKeyUp(StatementInput& in) {
    const auto chord = in.reader.chord();
    return chord ? Body{KeyUp{*chord}} : std::nullopt;
}

Body readKeyHold(StatementInput& in) {
    const auto chord = in.reader.chord();
    const auto count = in.reader.count(1, maxHoldKeyDowns, "key-downs");
    return count ? Body{KeyHold{*chord, *count}} : std::nullopt;
}

Body readKeyFlags(StatementInput& in) {
    const auto flags = in.reader.modifiers();
    return flags ? Body{KeyFlags{*flags}} : std::nullopt;
}

Body readPost(StatementInput& in) {
    const auto edge = in.reader.choose(keyEdgeWords);
    const auto chord = in.reader.chord();
    if (!chord) {
        return std::nullopt;
    }
    const bool marked = in.reader.takeWord("marked");
    return Post{*edge, *chord, marked};
}

Body readSystemDisablesTap(StatementInput& in) {
    const auto reason = in.reader.choose(tapDisableReasonWords);
    return reason ? Body{SystemDisablesTap{*reason}} : std::nullopt;
}

Body readSystemTapTimeout(StatementInput& in) {
    ArgumentReader& reader = in.reader;
    if (const Token* next = reader.peek(); next != nullptr && next->kind == Token::Kind::word) {
        if (const auto parsed = parseDuration(next->text); parsed && *parsed == 0) {
            return reader.fail("a tap timeout must be longer than 0s");
        }
    }
    const auto duration = reader.duration();
    return duration ? Body{SystemTapTimeout{*duration}} : std::nullopt;
}

Body readBusy(StatementInput& in) {
    const auto duration = in.reader.duration();
    return duration ? Body{Busy{*duration}} : std::nullopt;
}

Body readWait(StatementInput& in) {
    const auto duration = in.reader.duration();
    return duration ? Body{Wait{*duration}} : std::nullopt;
}

Body readSay(StatementInput& in) {
    auto text = in.reader.string("a string");
    return text ? Body{Say{std::move(*text)}} : std::nullopt;
}

const StatementRegistration registration{
    "input",
    {
        {.words = "activate", .parse = readActivate, .inTogether = true},
        {.words = "key", .parse = readKey, .inTogether = true},
        // `down` and `up` are also arrow keys: alone, they are the chord to press.
        {.words = "key down", .parse = readKeyDown, .inTogether = true, .onlyWithArguments = true},
        {.words = "key up", .parse = readKeyUp, .inTogether = true, .onlyWithArguments = true},
        {.words = "key hold", .parse = readKeyHold, .inTogether = true},
        {.words = "key flags", .parse = readKeyFlags, .inTogether = true},
        {.words = "post", .parse = readPost, .inTogether = true},
        {.words = "system disables-tap", .parse = readSystemDisablesTap, .inTogether = true},
        // A setting of the session, not input that could take its turn in the queue.
        {.words = "system tap-timeout", .parse = readSystemTapTimeout},
        {.words = "busy", .parse = readBusy, .inTogether = true},
        {.words = "wait", .parse = readWait},
        {.words = "say", .parse = readSay},
    }};

}  // namespace

std::string Activate::describe() const {
    return "activate " + app.text;
}

std::string Key::describe() const {
    return "key " + formatChord(chord);
}

std::string KeyDown::describe() const {
    return "key down " + formatChord(chord);
}

std::string KeyUp::describe() const {
    return "key up " + formatChord(chord);
}

std::string KeyHold::describe() const {
    return "key hold " + formatChord(chord) + " " + std::to_string(count);
}

std::string KeyFlags::describe() const {
    return "key flags " + formatModifiers(flags);
}

std::string Post::describe() const {
    return "post " + word(keyEdgeWords, edge) + " " + formatChord(chord) +
           (marked ? " marked" : "");
}

std::string SystemDisablesTap::describe() const {
    return "system disables-tap " + word(tapDisableReasonWords, reason);
}

std::string SystemTapTimeout::describe() const {
    return "system tap-timeout " + formatDuration(duration);
}

std::string Busy::describe() const {
    return "busy " + formatDuration(duration);
}

std::string Wait::describe() const {
    return "wait " + formatDuration(duration);
}

std::string Say::describe() const {
    return "say " + quoteAsSource(text);
}

Outcome Activate::run(const Step& step) const {
    system::Session& session = step.session();
    auto resolved = step.resolve(app);
    if (!resolved) {
        return step.fail(resolved.error());
    }
    SimApplication* target = *resolved;
    auto& apps = session.applications;
    session.mainThread.enqueue(WorkItem{WorkKind::activation, Owner::system,
                                        "activate " + step.appName(target),
                                        [&apps, target] { apps.activate(target); }});
    return step.settleHere();
}

Outcome Key::run(const Step& step) const {
    step.hardware(keyEvent(EventType::keyDown, chord, 0, false), "key");
    if (auto outcome = step.settleHere(); !outcome) {
        return outcome;
    }
    step.hardware(keyEvent(EventType::keyUp, chord, 0, false), "key");
    return step.settleHere();
}

Outcome KeyDown::run(const Step& step) const {
    step.hardware(keyEvent(EventType::keyDown, chord, 0, false), "key");
    return step.settleHere();
}

Outcome KeyUp::run(const Step& step) const {
    step.hardware(keyEvent(EventType::keyUp, chord, 0, false), "key");
    return step.settleHere();
}

Outcome KeyHold::run(const Step& step) const {
    for (Count i = 0; i < count; ++i) {
        step.hardware(keyEvent(EventType::keyDown, chord, 0, i > 0), "key");
        if (auto outcome = step.settleHere(); !outcome) {
            return outcome;
        }
    }
    step.hardware(keyEvent(EventType::keyUp, chord, 0, false), "key");
    return step.settleHere();
}

Outcome KeyFlags::run(const Step& step) const {
    KeyEvent event;
    event.type = EventType::flagsChanged;
    event.flags = flags;
    step.hardware(event, "modifiers");
    return step.settleHere();
}

Outcome Post::run(const Step& step) const {
    system::Session& session = step.session();
    const EventType type = edge == KeyEdge::down ? EventType::keyDown : EventType::keyUp;
    // Another process's event: it says nothing about the keys the user holds.
    session.events.postAtHardwareLevel(
        keyEvent(type, chord, marked ? syntheticEventMarker : 0, false),
        "posted by another process:");
    return step.settleHere();
}

Outcome SystemDisablesTap::run(const Step& step) const {
    system::Session& session = step.session();
    const auto& taps = session.events.taps();
    if (taps.empty()) {
        return step.expected("an event tap of Skelvane's to disable", "none");
    }
    const int id = taps.front().id;
    const EventType notice = reason == TapDisableReason::timeout
                                 ? EventType::tapDisabledByTimeout
                                 : EventType::tapDisabledByUserInput;
    if (!step.inTogether()) {
        session.events.disableTap(id, notice);
        return step.settleHere();
    }
    auto& events = session.events;
    session.mainThread.enqueue(WorkItem{WorkKind::systemChange, Owner::system,
                                        "the system disables event tap " + std::to_string(id),
                                        [&events, id, notice] { events.disableTap(id, notice); }});
    return {};
}

Outcome SystemTapTimeout::run(const Step& step) const {
    system::Session& session = step.session();
    session.events.setTapTimeout(duration);
    session.note("taps", "the tap timeout is " + system::formatTime(duration));
    return step.settleHere();
}

Outcome Busy::run(const Step& step) const {
    system::Session& session = step.session();
    session.mainThread.enqueueBusy(duration);
    return step.settleHere();
}

Outcome Wait::run(const Step& step) const {
    system::Session& session = step.session();
    if (!session.mainThread.advanceBy(duration)) {
        return step.runaway();
    }
    return {};
}

Outcome Say::run(const Step& step) const {
    printLine(text);
    return step.settleHere();
}

}  // namespace skelvane::scenario
