#!/usr/bin/env bash
# Makes the Windows build on Debian 12: cross-builds Qt for MinGW-w64 (once, cached outside the
# repository), then the program and its tests, runs the tests under Wine and packs a portable
# zip and an installer into build-windows/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bootstrap.sh"

cache=${ORVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvel-sewers}
toolchain=$root/tools/windows/mingw-w64-x86_64.cmake

windows_packages=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev qt6-base-dev-tools
    wine wine64 fonts-wine nsis zip xvfb
)

# Debian's source of Qt base, from the archive the machine installs from.
add_source_archive() {
    local list=/etc/apt/sources.list.d/orvel-sewers-sources.sources
    if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ ||
        grep -qs '^deb-src' /etc/apt/sources.list; then
        return
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    # The same archive and suites as the binary packages, for sources.
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources |
        sed 's/^Types: deb$/Types: deb-src/' | "${sudo[@]}" tee "$list" >/dev/null
    "${sudo[@]}" apt-get update -q
}

build_qt() {
    [ -f "$qt_prefix/.complete" ] && return
    echo "== Building Qt $qt_version for Windows into $qt_prefix (about an hour the first time)"
    add_source_archive
    local work=$cache/qt-$qt_version-work
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source -q "qt6-base=$qt_package_version" >/dev/null)
    local source_dir
    source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)
    # Tablet support needs the Wacom header that Debian's source leaves out; OpenGL stays on,
    # since the Windows platform plugin of this Qt does not build without it.
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        >"$work/configure.log"
    cmake --build "$work/build" --parallel "$(nproc)"
    cmake --install "$work/build" >/dev/null
    touch "$qt_prefix/.complete"
    rm -rf "$work"
}

install_missing_packages "${windows_packages[@]}"
# Qt for Windows is built from the same Debian source as the host's Qt tools, which it runs.
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${qt_package_version%%+*}
qt_prefix=$cache/qt-$qt_version-mingw-w64
build_qt
