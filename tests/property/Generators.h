#pragma once

#include <ostream>
#include <vector>

#include <rapidcheck.h>

#include "tests/property/Inputs.h"

namespace skelvane::property {

// A generated session: trust and setup before the launch, some input before it, the launch, and
// then what the user and the system do.
struct Sequence {
    bool trustedAtStart = true;
    std::vector<Step> setup;
    std::vector<Step> beforeLaunch;
    std::vector<Step> afterLaunch;
};

// The steps of `sequence` in the order a scenario writes them.
std::vector<Step> flatten(const Sequence& sequence);

rc::Gen<Sequence> genSequence();

// How rapidcheck shows a sequence: as the statements of a scenario.
void showValue(const Sequence& sequence, std::ostream& out);

}  // namespace skelvane::property
