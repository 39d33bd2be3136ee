#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bootstrap.sh"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
