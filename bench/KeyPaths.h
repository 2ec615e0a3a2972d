#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skelvane::bench {

// One path a keystroke can take, as a benchmark case. `run(n)` does the timed work of n events in
// a row; `prepare` puts the session into the state the path needs and `finish` runs what the
// batch left queued, both untimed and outside the allocation count.
struct KeyPath {
    std::string name;
    std::function<void()> prepare;
    std::function<void(long n)> run;
    std::function<void()> finish;
};

// The floor first, then every path: callbacks alone, Command+X with everything it causes, and
// the session pipeline with the tap installed, disabled and absent.
const std::vector<KeyPath>& keyPaths();

// Allocations and wall time of one batch of `n` events of `path`, prepared and finished.
struct BatchResult {
    double nanosecondsPerEvent;
    double allocationsPerEvent;
};
BatchResult runBatch(const KeyPath& path, long n);

// The batch size that makes one batch of `path` take at least `nanoseconds`.
long calibratedBatch(const KeyPath& path, double nanoseconds);

}  // namespace skelvane::bench
