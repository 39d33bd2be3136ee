#!/usr/bin/env bash
# Shows that the fuzzers see wrong answers, not only crashes. Each patch in tests/fuzz/faults/
# plants one fault; this script copies the tree to a scratch folder, applies one patch at a
# time there, builds the fuzzers the patch names and runs each as CTest does, from a fresh
# corpus, until it reports a finding or its time is up. The checked-out tree is never changed.
#
# Usage: tests/fuzz/plant_faults.sh [--bare] [FAULT...]   (default: every patch)
#   --bare           start without the committed seeds and dictionary
#   FAULT_SECONDS=N  how long each fuzzer may look (default 120)
# Prints one row per fault and fuzzer: the seconds and executions it took, and the broken rule.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${FAULT_SECONDS:-120}
bare=false
if [ "${1:-}" = --bare ]; then
    bare=true
    shift
fi
faults=("$@")
if [ ${#faults[@]} -eq 0 ]; then
    for patch in "$root"/tests/fuzz/faults/*.patch; do
        faults+=("$(basename "$patch" .patch)")
    done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$root" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$scratch" -xf -
if $bare; then
    find "$scratch/tests/fuzz/seeds" -type f -delete
    sed -i 's/ DICT [^ )]*//' "$scratch/tests/fuzz/CMakeLists.txt"
fi
CXX=clang++ cmake -S "$scratch" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVEL_BUILD_FUZZERS=ON -DORVEL_BUILD_WINDOWS=OFF -DORVEL_BUILD_TESTS=OFF \
    -DORVEL_BUILD_BENCHMARKS=OFF -DORVEL_FUZZ_SECONDS="$seconds" >/dev/null

printf '%-28s %-15s %8s %11s  %s\n' fault fuzzer seconds executions "broken rule"
for fault in "${faults[@]}"; do
    patch=$root/tests/fuzz/faults/$fault.patch
    git -C "$scratch" apply "$patch"
    for fuzzer in $(sed -n 's/^Fuzzers: //p' "$patch"); do
        cmake --build "$scratch/build" --target "$fuzzer" --parallel 2 >"$scratch/build.log" 2>&1 ||
            { cat "$scratch/build.log" >&2 && exit 1; }
        corpus=$scratch/build/tests/fuzz/corpus/$fuzzer
        rm -rf "$corpus" && mkdir -p "$corpus"
        log=$scratch/$fault.$fuzzer.log
        start=$(date +%s%N)
        if ctest --test-dir "$scratch/build" -R "^$fuzzer\$" --verbose >"$log" 2>&1; then
            rule="NOT CAUGHT"
        else
            rule=$(sed -n 's/^.*Broken rule: //p' "$log" | head -n 1)
            if [ -z "$rule" ]; then
                rule="failed otherwise: its output ends"
                tail -n 20 "$log" >&2
            fi
        fi
        tenths=$((($(date +%s%N) - start) / 100000000))
        executions=$(sed -n "s/^.*stat::number_of_executed_units: //p" "$log" | tail -n 1)
        printf '%-28s %-15s %6d.%d %11s  %s\n' "$fault" "$fuzzer" $((tenths / 10)) $((tenths % 10)) \
            "${executions:-?}" "$rule"
    done
    git -C "$scratch" apply --reverse "$patch"
done
