#pragma once

#include <string>

#include "simulator/steps/KeyboardExpectations.h"
#include "system/KeyEvent.h"

namespace skelvane::simulator {

// A received key event as an `expect delivered` line writes it ("down cmd+c marked", "up x",
// "flags shift"), with any user data other than Skelvane's marker shown after it.
std::string describeReceived(const system::KeyEvent& event);

// Whether an application received exactly the event a scenario line names: type, key, flags,
// and the marker or no user data at all.
bool matches(const scenario::DeliveredEvent& expected, const system::KeyEvent& got);

}  // namespace skelvane::simulator
