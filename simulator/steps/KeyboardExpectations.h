#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Result.h"
#include "simulator/scenario/AppRef.h"
#include "simulator/scenario/BlockEntry.h"
#include "simulator/scenario/Chord.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// What a scenario checks about Skelvane's keyboard handling: cut mode, permissions, its event
// tap, the frontmost application, the events each application received, and what Skelvane
// announced or asked for.

struct ExpectCutMode {
    bool on = false;
    bool operator==(const ExpectCutMode&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

inline constexpr Words<bool, 2> permissionWords{{{"granted", true}, {"missing", false}}};

struct ExpectPermissions {
    bool granted = false;
    bool operator==(const ExpectPermissions&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class TapState { none, enabled, disabled };

inline constexpr Words<TapState, 3> tapStateWords{
    {{"none", TapState::none}, {"enabled", TapState::enabled}, {"disabled", TapState::disabled}}};

struct ExpectTap {
    TapState state = TapState::none;
    bool operator==(const ExpectTap&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectTapsCreated {
    Count count = 0;
    bool operator==(const ExpectTapsCreated&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectFrontmost {
    AppRef app;  // any kind, `none` and `nameless` included
    bool operator==(const ExpectFrontmost&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class DeliveredKind { down, up, flags };

inline constexpr Words<DeliveredKind, 3> deliveredKindWords{
    {{"down", DeliveredKind::down}, {"up", DeliveredKind::up}, {"flags", DeliveredKind::flags}}};

// One line of an `expect delivered` block, at its own line and column.
struct DeliveredEvent {
    int line = 0;
    int column = 0;
    DeliveredKind kind = DeliveredKind::down;
    // For `flags MODS` only chord.flags is meaningful, and chord.keyCode is 0.
    Chord chord;
    bool marked = false;  // never set for `flags`
    bool operator==(const DeliveredEvent&) const = default;
};

// One line of the block, without indentation: `down cmd+c marked`, `flags none`.
std::string describe(const DeliveredEvent& event);

struct ExpectDelivered {
    AppRef app;                          // a bundle identifier or an alias
    std::vector<DeliveredEvent> events;  // empty for `nothing`
    bool operator==(const ExpectDelivered&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    // `down CHORD [marked]`, `up CHORD [marked]` or `flags MODS`.
    Result<void, ParseError> addLine(const TokenLine& line);
    void clearPositions() { clearEntryPositions(events); }
};

// The names of Skelvane's announced properties, as the app itself spells them.
enum class NotifiedProperty { hasPermissions, isCutModeActive, isEnabled };

inline constexpr Words<NotifiedProperty, 3> notifiedPropertyWords{
    {{"hasPermissions", NotifiedProperty::hasPermissions},
     {"isCutModeActive", NotifiedProperty::isCutModeActive},
     {"isEnabled", NotifiedProperty::isEnabled}}};

struct ExpectNotified {
    NotifiedProperty property = NotifiedProperty::hasPermissions;
    Count count = 0;
    bool operator==(const ExpectNotified&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectPrompts {
    Count count = 0;
    bool operator==(const ExpectPrompts&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
