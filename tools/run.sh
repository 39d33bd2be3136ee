#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bootstrap.sh"
install_missing_packages "${program_packages[@]}"
configure_and_build "$root/build"
exec "$root/build/windows/orvel-sewers" "$@"
