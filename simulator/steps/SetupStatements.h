#pragma once

#include <optional>
#include <string>

#include "simulator/scenario/AppRef.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// The session as a scenario sets it up: trust, the frontmost application, faults, the sandbox's
// folders, volumes and files, and Skelvane's launch.

struct Trust {
    bool on = false;
    bool operator==(const Trust&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Frontmost {
    AppRef app;  // any kind, `none` and `nameless` included
    bool operator==(const Frontmost&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class FaultKind { tapCreate, eventCreate };

inline constexpr Words<FaultKind, 2> faultKindWords{
    {{"tap-create", FaultKind::tapCreate}, {"event-create", FaultKind::eventCreate}}};
// `fault KIND fail|ok`: whether the fault is on.
inline constexpr Words<bool, 2> faultWords{{{"fail", true}, {"ok", false}}};

struct Fault {
    FaultKind kind = FaultKind::tapCreate;
    bool fail = false;
    bool operator==(const Fault&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Folder {
    SandboxPath path;
    bool operator==(const Folder&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// `volume NAME`: the folder NAME at the top of the sandbox, made when missing, is the root of a
// volume of its own.
struct Volume {
    std::string name;
    bool operator==(const Volume&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct File {
    SandboxPath path;
    std::string content;
    bool operator==(const File&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Launch {
    bool operator==(const Launch&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    // Every later `launch` is refused: Skelvane is launched at most once.
    void follow(StatementContext& context) const { context.launched = true; }
};

}  // namespace skelvane::scenario
