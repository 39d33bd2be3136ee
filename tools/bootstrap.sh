#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs missing Debian packages and builds a configuration.
# Safe to run again: it only installs what is missing and rebuilds what changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs.
program_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
)
# What the tests need on top: clang for the sanitizer and fuzzing runs, the locale sources from
# which the number reading test builds a locale with a decimal comma, and the checks of the
# Debian package.
test_packages=(clang libclang-rt-14-dev locales lintian appstream desktop-file-utils)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This set-up installs with apt-get on Debian 12. Elsewhere install these (or your" >&2
        echo "system's equivalents) and build with CMake: $*" >&2
        exit 1
    fi
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Run as root, or install sudo, to install: ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# configure_and_build DIR [CMAKE OPTION...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
