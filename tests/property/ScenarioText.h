#pragma once

#include <string>
#include <vector>

#include "tests/property/Inputs.h"
#include "tests/property/Observation.h"

namespace skelvane::property {

// Scenario source for `steps`, each followed by the expectations that the observation predicted
// for it makes, so that a counterexample can be kept as an ordinary scenario. What no statement
// can check (the events a nameless application received) is left as a comment.
std::string scenarioText(const std::vector<Step>& steps, const std::vector<Observation>& predicted);

}  // namespace skelvane::property
