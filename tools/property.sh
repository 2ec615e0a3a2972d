#!/usr/bin/env bash
# Runs a property test over RUNS random sequences, split across JOBS processes with seeds of
# their own, and reports each process's seed, so that a failure can be replayed with
# RC_PARAMS="seed=SEED". WHICH is keyboard (the key rules against their reference model, the
# default) or file-tree (Finder sessions on a real sandbox against a model of the file tree).
# Uses the default build unless BUILD names another build folder.
#
#   bash tools/property.sh 1000000        # a million sequences, one process per core
#   bash tools/property.sh 50000 4
#   bash tools/property.sh 100000 16 file-tree
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:?usage: tools/property.sh RUNS [JOBS] [keyboard|file-tree]}"
jobs="${2:-$(nproc)}"
which="${3:-keyboard}"
case "$which" in
    keyboard)
        target=keyboard_property_test
        filter='KeyboardProperty.RealSessionAgreesWithTheReferenceModel'
        ;;
    file-tree)
        target=file_tree_property_test
        filter='FileTreeProperty.RealSandboxAgreesWithTheModelAfterEveryStep'
        ;;
    *)
        echo "unknown property test \"$which\": expected keyboard or file-tree" >&2
        exit 2
        ;;
esac
build="${BUILD:-build/default}"
test="$build/tests/property/$target"
if [ ! -x "$test" ]; then
    cmake --preset default >/dev/null
    cmake --build "$build" -j"$jobs" --target "$target"
fi
per=$(( (runs + jobs - 1) / jobs ))
logs="$(mktemp -d)"
base="${SEED:-$(date +%s)}"
pids=()
for i in $(seq 1 "$jobs"); do
    seed=$(( base * 1000 + i ))
    SKELVANE_PROPERTY_RUNS="$per" RC_PARAMS="seed=$seed" \
        "$test" --gtest_filter="$filter" \
        >"$logs/$i.log" 2>&1 &
    pids+=("$!")
done
failed=0
for i in $(seq 1 "$jobs"); do
    if wait "${pids[$((i - 1))]}"; then
        echo "job $i (seed $(( base * 1000 + i ))): $per sequences agreed with the model"
    else
        failed=1
        echo "job $i (seed $(( base * 1000 + i ))) FAILED:"
        cat "$logs/$i.log"
    fi
done
rm -rf "$logs"
exit "$failed"
