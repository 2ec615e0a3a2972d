#pragma once

#include <string>

#include "simulator/scenario/Scenario.h"
#include "system/KeyEvent.h"

namespace skelvane::simulator {

// Key events as scenarios write them: "down cmd+c marked", "up x", "flags shift".
std::string deliveredText(system::KeyEventType type, scenario::Chord chord, bool marked);
std::string describeReceived(const system::KeyEvent& event);
std::string describeExpected(const scenario::DeliveredEvent& event);

// Whether an application received exactly the event a scenario line names: type, key, flags,
// and the marker or no user data at all.
bool matches(const scenario::DeliveredEvent& expected, const system::KeyEvent& got);

}  // namespace skelvane::simulator
