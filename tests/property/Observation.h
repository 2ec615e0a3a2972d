#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simulator/scenario/Chord.h"
#include "tests/property/Inputs.h"

namespace skelvane::property {

enum class DeliveredType { down, up, flags, other };

// A key event as an application received it.
struct Delivered {
    DeliveredType type = DeliveredType::down;
    scenario::Chord chord;  // for flags only chord.flags counts
    bool marked = false;
    // A user-data value other than 0 and Skelvane's marker; the model never predicts one.
    std::int64_t otherUserData = 0;

    friend bool operator==(const Delivered&, const Delivered&) = default;
};

enum class TapState { none, enabled, disabled };

// What one step of a sequence left behind once the session had settled.
struct Observation {
    std::optional<bool> cutMode;  // nothing while Skelvane is not running
    std::optional<bool> hasPermissions;
    TapState tap = TapState::none;
    int tapsCreated = 0;
    App frontmost = App::finder;
    int cutModeAnnouncements = 0;
    int permissionAnnouncements = 0;
    std::vector<std::string> printed;
    // Applications in the order of everyApp, each with the events it received during the step;
    // applications that received none are left out.
    std::vector<std::pair<App, std::vector<Delivered>>> delivered;

    friend bool operator==(const Observation&, const Observation&) = default;
};

// One line, the same for equal observations, that names every part of the observation.
std::string format(const Observation& observation);
std::string format(const Delivered& event);

}  // namespace skelvane::property
