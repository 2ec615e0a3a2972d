#!/usr/bin/env bash
# Fuzzes one reader of outside bytes for as long as asked:
#
#   fuzz/run.sh NAME SECONDS [libFuzzer options...]
#
# NAME is scenario, chord, plist, url, catalog, catalog_bytes or plist_bytes. Builds the fuzz preset first when the fuzzer is
# missing. The corpus grows in build/fuzz/fuzz/corpus/NAME and is kept between runs; an input
# that crashes is written to build/fuzz/fuzz/artifacts/NAME/ and the run exits non-zero. Replay
# one with `build/fuzz/fuzz/fuzz_NAME FILE`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
name="${1:?usage: fuzz/run.sh NAME SECONDS [libFuzzer options...]}"
seconds="${2:?usage: fuzz/run.sh NAME SECONDS [libFuzzer options...]}"
shift 2
build="${FUZZ_BUILD:-$root/build/fuzz}"

# Inputs may grow to libFuzzer's default limit, except where a reader's bounds lie further out:
# the plist seeds sit at the nesting bound, and crossing it in every shape takes a few KB.
limits=()
case "$name" in
    scenario) seeds=("$root/scenarios" "$root/tests/cli") ;;
    chord) seeds=("$root/fuzz/seeds/chord") ;;
    plist)
        seeds=("$root/fuzz/seeds/plist" "$root/resources")
        limits=(-max_len=16384)
        ;;
    url) seeds=("$root/fuzz/seeds/url") ;;
    catalog) seeds=("$build/fuzz/seeds/catalog") ;;
    # Their inputs describe the catalog or list they build; any bytes make one.
    catalog_bytes | plist_bytes) seeds=() ;;
    *)
        echo "unknown fuzzer \"$name\": expected scenario, chord, plist, url, catalog," \
            "catalog_bytes or plist_bytes" >&2
        exit 2
        ;;
esac

binary="$build/fuzz/fuzz_$name"
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
    (cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j"$(nproc)")
fi
corpus="$build/fuzz/corpus/$name"
artifacts="$build/fuzz/artifacts/$name"
mkdir -p "$corpus" "$artifacts"
dictionary=()
if [ -f "$root/fuzz/dictionaries/$name.dict" ]; then
    dictionary=(-dict="$root/fuzz/dictionaries/$name.dict")
fi
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    "${dictionary[@]}" -artifact_prefix="$artifacts/" \
    -print_final_stats=1 "${limits[@]}" "$@" "$corpus" "${seeds[@]}"
