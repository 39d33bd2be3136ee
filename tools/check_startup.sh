#!/usr/bin/env bash
# Before a stop: when the windows, the locator or the shared code changed since BASE (a commit,
# by default the upstream of this branch, else main), builds the start-up probes into build/ and
# holds the main window's start-up to its budget (bench/startup.py --budget). A benchmark, run by
# hand: start-up time depends on the machine and what else runs on it.
#
#     tools/check_startup.sh [BASE]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
base=${1:-$(git rev-parse --abbrev-ref --symbolic-full-name '@{upstream}' 2>/dev/null || echo main)}
if git diff --quiet "$base" -- windows locator common; then
    echo "windows/, locator/ and common/ are as in $base: no start-up check needed"
    exit 0
fi
cmake --build build --parallel "$(nproc)" --target bare_window_probe main_window_probe
exec python3 bench/startup.py build --budget "${@:2}"
