#include "simulator/steps/KeyboardExpectations.h"

#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/BlockComparison.h"
#include "simulator/EventText.h"
#include "simulator/Step.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/StatementText.h"

namespace skelvane::scenario {

using simulator::BlockWording;
using simulator::compareBlock;
using simulator::describeReceived;
using simulator::Failure;
using simulator::matches;
using simulator::notRunning;
using simulator::Outcome;
using simulator::Step;
using system::SimApplication;

namespace {

using Body = std::optional<StatementBody>;

Body readExpectCutMode(StatementInput& in) {
    const auto on = in.reader.choose(onOffWords);
    return on ? Body{ExpectCutMode{*on}} : std::nullopt;
}

Body readExpectPermissions(StatementInput& in) {
    const auto granted = in.reader.choose(permissionWords);
    return granted ? Body{ExpectPermissions{*granted}} : std::nullopt;
}

Body readExpectTap(StatementInput& in) {
    const auto state = in.reader.choose(tapStateWords);
    return state ? Body{ExpectTap{*state}} : std::nullopt;
}

Body readExpectTapsCreated(StatementInput& in) {
    const auto count = in.reader.count();
    return count ? Body{ExpectTapsCreated{*count}} : std::nullopt;
}

Body readExpectFrontmost(StatementInput& in) {
    auto app = in.reader.application(true);
    return app ? Body{ExpectFrontmost{std::move(*app)}} : std::nullopt;
}

Body readExpectDelivered(StatementInput& in) {
    auto app = in.reader.application(false);
    if (!app || !nothingOrBlock(in)) {
        return std::nullopt;
    }
    return ExpectDelivered{std::move(*app), {}};
}

Body readExpectNotified(StatementInput& in) {
    const auto property = in.reader.choose(notifiedPropertyWords);
    const auto count = in.reader.count();
    return count ? Body{ExpectNotified{*property, *count}} : std::nullopt;
}

Body readExpectPrompts(StatementInput& in) {
    const auto count = in.reader.count();
    return count ? Body{ExpectPrompts{*count}} : std::nullopt;
}

Result<DeliveredEvent, ParseError> readDeliveredEntry(const TokenLine& line) {
    ArgumentReader reader(line);
    const Token& first = line.tokens.front();
    DeliveredEvent event;
    event.line = line.number;
    event.column = first.column;
    const auto kind =
        reader.choose(deliveredKindWords, listChoices(deliveredKindWords, {}, "\"end\""));
    std::optional<DeliveredEvent> entry;
    if (kind) {
        event.kind = *kind;
        if (event.kind == DeliveredKind::flags) {
            if (const auto flags = reader.modifiers()) {
                event.chord.flags = *flags;
                entry = event;
            }
        } else if (const auto chord = reader.chord()) {
            event.chord = *chord;
            event.marked = reader.takeWord("marked");
            entry = event;
        }
    }
    return finishEntry(reader, std::move(entry));
}

const StatementRegistration registration{
    "keyboard-expectations",
    {
        {.words = "expect cutmode", .parse = readExpectCutMode},
        {.words = "expect permissions", .parse = readExpectPermissions},
        {.words = "expect tap", .parse = readExpectTap},
        {.words = "expect taps-created", .parse = readExpectTapsCreated},
        {.words = "expect frontmost", .parse = readExpectFrontmost},
        {.words = "expect delivered", .parse = readExpectDelivered},
        {.words = "expect notified", .parse = readExpectNotified},
        {.words = "expect prompts", .parse = readExpectPrompts},
    }};

}  // namespace

std::string describe(const DeliveredEvent& event) {
    const std::string kind = word(deliveredKindWords, event.kind);
    if (event.kind == DeliveredKind::flags) {
        return kind + " " + formatModifiers(event.chord.flags);
    }
    return kind + " " + formatChord(event.chord) + (event.marked ? " marked" : "");
}

Result<void, ParseError> ExpectDelivered::addLine(const TokenLine& line) {
    return addEntry(events, line, readDeliveredEntry);
}

std::string ExpectCutMode::describe() const {
    return "expect cutmode " + word(onOffWords, on);
}

std::string ExpectPermissions::describe() const {
    return "expect permissions " + word(permissionWords, granted);
}

std::string ExpectTap::describe() const {
    return "expect tap " + word(tapStateWords, state);
}

std::string ExpectTapsCreated::describe() const {
    return "expect taps-created " + std::to_string(count);
}

std::string ExpectFrontmost::describe() const {
    return "expect frontmost " + app.text;
}

std::string ExpectDelivered::describe() const {
    const std::string head = "expect delivered " + app.text;
    if (events.empty()) {
        return head + " nothing";
    }
    return describeBlock(head, events,
                         [](const DeliveredEvent& event) { return scenario::describe(event); });
}

std::string ExpectNotified::describe() const {
    return "expect notified " + word(notifiedPropertyWords, property) + " " + std::to_string(count);
}

std::string ExpectPrompts::describe() const {
    return "expect prompts " + std::to_string(count);
}

Outcome ExpectCutMode::run(const Step& step) const {
    system::Session& session = step.session();
    const std::string want = "cutmode " + word(onOffWords, on);
    if (!session.skelvaneRunning()) {
        return step.expected(want, std::string(notRunning));
    }
    const bool got = GlobalKeyboardHandler::shared().isCutModeActive;
    return got == on ? Outcome{} : step.expected(want, "cutmode " + word(onOffWords, got));
}

Outcome ExpectPermissions::run(const Step& step) const {
    system::Session& session = step.session();
    auto text = [](bool value) { return "permissions " + word(permissionWords, value); };
    if (!session.skelvaneRunning()) {
        return step.expected(text(granted), std::string(notRunning));
    }
    const bool got = GlobalKeyboardHandler::shared().hasPermissions;
    return got == granted ? Outcome{} : step.expected(text(granted), text(got));
}

Outcome ExpectTap::run(const Step& step) const {
    system::Session& session = step.session();
    const std::string want = "tap " + word(tapStateWords, state);
    if (!session.skelvaneRunning()) {
        return step.expected(want, std::string(notRunning));
    }
    const auto& taps = session.events.taps();
    const TapState got = taps.empty()           ? TapState::none
                         : taps.front().enabled ? TapState::enabled
                                                : TapState::disabled;
    return got == state ? Outcome{} : step.expected(want, "tap " + word(tapStateWords, got));
}

Outcome ExpectTapsCreated::run(const Step& step) const {
    system::Session& session = step.session();
    const auto got = session.events.tapsCreated();
    return got == count ? Outcome{}
                        : step.expected("taps-created " + std::to_string(count),
                                        "taps-created " + std::to_string(got));
}

Outcome ExpectFrontmost::run(const Step& step) const {
    system::Session& session = step.session();
    auto want = step.resolve(app);
    if (!want) {
        return step.expected("frontmost " + app.text, want.error());
    }
    SimApplication* got = session.applications.frontmost();
    // `nameless` is any application without a bundle identifier, Skelvane's own process too when
    // its bundle declares none.
    if (app.kind == AppRef::Kind::nameless && got != nullptr && !got->bundleIdentifier()) {
        return {};
    }
    return got == *want ? Outcome{}
                        : step.expected("frontmost " + app.text, "frontmost " + step.appName(got));
}

Outcome ExpectDelivered::run(const Step& step) const {
    auto target = step.resolve(app);
    if (!target) {
        return step.expected("events delivered to " + app.text, target.error());
    }
    SimApplication* application = *target;
    if (const std::size_t dropped = application->droppedUnchecked(); dropped > 0) {
        (void)application->takeUnchecked();
        return step.expected("events delivered to " + app.text,
                             "more than " + std::to_string(SimApplication::uncheckedLimit) +
                                 " events since the previous check, too many to keep (" +
                                 std::to_string(dropped) + " dropped)");
    }
    const auto got = application->takeUnchecked();
    return compareBlock(
        step.line(), events, got, matches,
        [](const DeliveredEvent& want) { return scenario::describe(want); }, describeReceived,
        BlockWording{"nothing", "nothing more", "nothing delivered to " + app.text,
                     "nothing more delivered to " + app.text});
}

Outcome ExpectNotified::run(const Step& step) const {
    system::Session& session = step.session();
    const std::string name = word(notifiedPropertyWords, property);
    const int got = session.announcements.take(name);
    return got == count ? Outcome{}
                        : step.expected("notified " + name + " " + std::to_string(count),
                                        std::to_string(got));
}

Outcome ExpectPrompts::run(const Step& step) const {
    system::Session& session = step.session();
    const int got = session.trust.prompts();
    return got == count ? Outcome{}
                        : step.expected("prompts " + std::to_string(count),
                                        "prompts " + std::to_string(got));
}

}  // namespace skelvane::scenario
