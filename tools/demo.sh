#!/usr/bin/env bash
# Sets up, builds, and runs the narrated demo: a file cut in one folder and pasted in another.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build build/default -j"$(nproc)" --target skelvane-sim
exec build/default/simulator/skelvane-sim demo "$@"
