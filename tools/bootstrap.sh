#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing, then configures and builds
# into build/. Sourced by run.sh and test.sh; safe to run again (it only does what is missing).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build"

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core
    libgtest-dev libbenchmark-dev
)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This set-up installs with apt-get on Debian 12. Elsewhere install these (or your" >&2
        echo "system's equivalents) and build with CMake: ${packages[*]}" >&2
        exit 1
    fi
    local missing=()
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}

install_missing_packages
build
