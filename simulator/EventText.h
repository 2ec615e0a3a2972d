#pragma once

#include <string>

#include "platform/quartz/Event.h"
#include "simulator/scenario/Scenario.h"
#include "system/apps/ReceivedEvent.h"

namespace skelvane::simulator {

// Key events as scenarios write them: "down cmd+c marked", "up x", "flags shift".
std::string deliveredText(platform::quartz::EventType type, scenario::Chord chord, bool marked);
std::string describeReceived(const system::ReceivedEvent& event);
std::string describeExpected(const scenario::DeliveredEvent& event);

// Whether an application received exactly the event a scenario line names: type, key, flags,
// and the marker or no user data at all.
bool matches(const scenario::DeliveredEvent& expected, const system::ReceivedEvent& got);

}  // namespace skelvane::simulator
