#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bootstrap.sh"
exec "$build_dir/windows/orvel-sewers" "$@"
