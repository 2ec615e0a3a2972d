#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "simulator/scenario/AppRef.h"
#include "simulator/scenario/Chord.h"
#include "simulator/scenario/Duration.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// What the user and the system do once Skelvane runs: activations, keys, events posted by other
// processes, the system's changes to event taps, busy work, waiting, and lines on stdout.

struct Activate {
    AppRef app;  // any kind, `none` and `nameless` included
    bool operator==(const Activate&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// `key CHORD`: a key-down and a key-up. `key down` and `key up` with nothing after them press
// the arrow keys of those names.
struct Key {
    Chord chord;
    bool operator==(const Key&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    std::int64_t queuedInputs() const { return 2; }
};

struct KeyDown {
    Chord chord;
    bool operator==(const KeyDown&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct KeyUp {
    Chord chord;
    bool operator==(const KeyUp&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// Each key-down of a hold is a piece of work of its own; past this a hold is a runaway, not a
// test, and the file is refused when it is read.
inline constexpr Count maxHoldKeyDowns = 100'000;

struct KeyHold {
    Chord chord;
    Count count = 1;  // 1 to maxHoldKeyDowns: the first key-down and count - 1 auto-repeats
    bool operator==(const KeyHold&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    // The key-downs and the one key-up.
    std::int64_t queuedInputs() const {
        return count < std::numeric_limits<std::int64_t>::max() ? count + 1 : count;
    }
};

struct KeyFlags {
    ModifierFlags flags = 0;
    bool operator==(const KeyFlags&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class KeyEdge { down, up };

inline constexpr Words<KeyEdge, 2> keyEdgeWords{{{"down", KeyEdge::down}, {"up", KeyEdge::up}}};

struct Post {
    KeyEdge edge = KeyEdge::down;
    Chord chord;
    bool marked = false;
    bool operator==(const Post&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class TapDisableReason { timeout, userInput };

inline constexpr Words<TapDisableReason, 2> tapDisableReasonWords{
    {{"timeout", TapDisableReason::timeout}, {"user-input", TapDisableReason::userInput}}};

struct SystemDisablesTap {
    TapDisableReason reason = TapDisableReason::timeout;
    bool operator==(const SystemDisablesTap&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct SystemTapTimeout {
    Nanoseconds duration = 0;  // above 0
    bool operator==(const SystemTapTimeout&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Busy {
    Nanoseconds duration = 0;
    bool operator==(const Busy&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Wait {
    Nanoseconds duration = 0;
    bool operator==(const Wait&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Say {
    std::string text;
    bool operator==(const Say&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
