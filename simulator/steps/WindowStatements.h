#pragma once

#include <optional>
#include <string>

#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// Skelvane's bundle as a scenario edits it before launch, what the user does to its windows, and
// pictures of them.

enum class BundleValueKind { string, number, absent };

inline constexpr Words<BundleValueKind, 2> bundleValueWords{
    {{"number", BundleValueKind::number}, {"absent", BundleValueKind::absent}}};

struct BundleKey {
    std::string key;
    BundleValueKind kind = BundleValueKind::absent;
    std::string string;  // for BundleValueKind::string
    Count number = 0;    // for BundleValueKind::number
    bool operator==(const BundleKey&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct BundleInfoAbsent {
    bool operator==(const BundleInfoAbsent&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Click {
    std::string title;
    WindowId window;
    bool operator==(const Click&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct Close {
    WindowId window;
    bool operator==(const Close&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class SnapshotTarget { window, menu, menubar };

inline constexpr Words<SnapshotTarget, 2> snapshotTargetWords{
    {{"menu", SnapshotTarget::menu}, {"menubar", SnapshotTarget::menubar}}};

struct Snapshot {
    SnapshotTarget target = SnapshotTarget::window;
    WindowId window;   // for SnapshotTarget::window
    std::string file;  // ends in ".png"; relative to the folder the run was started in
    bool operator==(const Snapshot&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
