#pragma once

#include <map>
#include <string>

namespace skelvane::bench {

struct PathFigures {
    double ratio;                // median over rounds of the path's time over the floor's
    double nanoseconds;          // median time per event
    double allocationsPerEvent;  // over all rounds
};

// Times every key path once per round, in an order shuffled anew for each round, and compares
// each with the floor timed in the same round: the machine's speed drifts between rounds, much
// less within one.
std::map<std::string, PathFigures> pairedRatios(int rounds, double batchNanoseconds);

}  // namespace skelvane::bench
