#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests and scenarios, in the default build and again
# under AddressSanitizer and UndefinedBehaviorSanitizer; the concurrency tests, invariants,
# property test and scenarios under ThreadSanitizer; and each fuzzer briefly. The release build
# (-O3, where GCC 12 warns differently) builds everything and runs the unit tests and scenarios
# again, which takes seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs="$(nproc)"
for preset in default release asan tsan fuzz; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done
