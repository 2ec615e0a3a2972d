#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "simulator/scenario/Scenario.h"

namespace skelvane::scenario {

// What the user does in Finder's window: open a folder, select items in it.

struct FinderOpen {
    // Empty for the sandbox folder itself, written `finder open .` or `finder open ""`.
    SandboxPath path;
    bool operator==(const FinderOpen&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// Far above any selection made by hand, and small enough that a runaway line is refused when the
// file is read rather than held name by name.
inline constexpr std::size_t maximumSelectedNames = 1000;
inline constexpr std::size_t maximumSelectedBytes = 64 * 1024;

struct FinderSelect {
    std::vector<std::string> names;  // at least one, each a single path component
    bool operator==(const FinderSelect&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
