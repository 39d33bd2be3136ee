#!/usr/bin/env bash
# Makes the Windows build on Debian 12: cross-builds Qt and GoogleTest for MinGW-w64 (once, cached
# outside the repository), then the program and its tests; runs the tests and the program under
# Wine, and packs a portable zip and an installer into build-windows/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bootstrap.sh"

cache=${ORVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvel-sewers}
toolchain=$root/tools/windows/mingw-w64-x86_64.cmake
build=$root/build-windows
jobs=$(nproc)

# Qt's cross build runs the host's Qt tools and reads the host's Qt CMake files (Qt6HostInfo
# among them), which qt6-base-dev installs. The program's translations are made with the host's
# Linguist tools, and carry the host's translations of Qt's own words, of the same Qt version.
windows_packages=(
    cmake ninja-build g++-mingw-w64-x86-64-posix dpkg-dev qt6-base-dev qt6-base-dev-tools googletest
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    wine wine64 fonts-wine fonts-liberation2 nsis xvfb openbox xdotool x11-utils
)

# The options Qt for Windows is configured with, besides the toolchain, the prefix and the build
# type; the notice in the program's licenses/ folder names them too. Tablet support needs the
# Wacom header that Debian's source leaves out; OpenGL stays on, since the Windows platform plugin
# of this Qt does not build without it.
qt_options=(
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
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

# cross_build PREFIX SOURCE [CMAKE OPTION...]
# Builds a CMake project for Windows in PREFIX-work and installs it into PREFIX, which is marked
# complete only once all went well, so that an interrupted build starts again from scratch.
cross_build() {
    local prefix=$1 source=$2
    shift 2
    rm -rf "$prefix" "$prefix-work/build"
    mkdir -p "$prefix-work"
    cmake -S "$source" -B "$prefix-work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@" \
        >"$prefix-work/configure.log"
    cmake --build "$prefix-work/build" --parallel "$jobs"
    cmake --install "$prefix-work/build" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$prefix-work"
}

build_qt() {
    [ -f "$qt_prefix/.complete" ] && return
    echo "== Building Qt $qt_version for Windows into $qt_prefix (40 minutes to an hour on two cores, once)"
    add_source_archive
    rm -rf "$qt_prefix-work"
    mkdir -p "$qt_prefix-work"
    (cd "$qt_prefix-work" && apt-get source -q "qt6-base=$qt_package_version" >/dev/null)
    local source_dir
    source_dir=$(find "$qt_prefix-work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)
    cross_build "$qt_prefix" "$source_dir" "${qt_options[@]}"
}

# From the source Debian ships with its own GoogleTest; a static library, so the tests need no
# further DLL.
build_googletest() {
    [ -f "$gtest_prefix/.complete" ] && return
    echo "== Building GoogleTest $gtest_version for Windows into $gtest_prefix"
    cross_build "$gtest_prefix" /usr/src/googletest -DBUILD_GMOCK=OFF
}

install_missing_packages "${windows_packages[@]}"
# Qt for Windows is built from the same Debian source as the host's Qt tools, which it runs.
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${qt_package_version%%+*}
qt_prefix=$cache/qt-$qt_version-mingw-w64
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_version=${gtest_version%%-*}
gtest_prefix=$cache/googletest-$gtest_version-mingw-w64
build_qt
build_googletest

# One private Wine prefix for everything run under Wine, made without questions (Wine's Mono and
# Gecko are not needed). Its Fonts folder gets the fonts a Windows machine has for the program's
# texts: Wine's own Tahoma, and Liberation Sans, which has the widths of Windows' Arial. Wine finds
# the DLLs of Qt and of the MinGW runtime on WINEPATH.
set_up_wine() {
    export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/.complete" ]; then
        echo "== Making a Wine prefix in $WINEPREFIX"
        rm -rf "$WINEPREFIX"
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.complete"
    fi
    ln -sf /usr/share/wine/fonts/tahoma*.ttf /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    local folders=("$qt_prefix/bin")
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        folders+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
    done
    WINEPATH=$(IFS=';' && echo "${folders[*]}")
    export WINEPATH
}

build_program() {
    echo "== Building the program and its tests for Windows into $build"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DORVEL_BUILD_BENCHMARKS=OFF \
        -DORVEL_QT_SOURCE_VERSION="$qt_package_version" \
        -DORVEL_QT_CONFIGURE_OPTIONS="$(IFS=';' && echo "${qt_options[*]}")" >/dev/null
    cmake --build "$build" --parallel "$jobs"
}

run_tests() {
    echo "== Tests under Wine"
    # One Wine server for all the tests, rather than one started anew for each (after any left
    # running in the prefix has ended). Its services, started by wineboot, outlive the program
    # that starts them: started here, they hold none of CTest's pipes open, which would keep
    # CTest waiting for a test's end.
    wineserver --kill 2>/dev/null || true
    wineserver --wait
    wineserver --persistent
    trap 'wineserver --kill' EXIT
    wineboot >/dev/null 2>&1
    # With no console window under Wine, Qt would write its messages, and Qt Test its results,
    # to the debugger rather than to the output CTest shows.
    WINEQT_FORCE_STDERR_LOGGING=1 ctest --test-dir "$build" --label-exclude linux_only \
        --output-on-failure --parallel "$jobs"
    wineserver --kill
    trap - EXIT
}

# The program from the unzipped zip, which must find every DLL it needs beside itself, on a
# private X display with a window manager; the screenshots go to build-windows/screenshots/.
look_at_program() {
    echo "== The program under Wine, from the zip"
    rm -rf "$build/unzipped"
    mkdir -p "$build/unzipped"
    (cd "$build/unzipped" && cmake -E tar xf "$build"/orvel-sewers-*-windows-x64.zip)
    local program
    program=$(echo "$build"/unzipped/orvel-sewers-*-windows-x64/orvel-sewers.exe)
    check_licences "$(dirname "$program")"
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        "$root/tools/windows/look_at_program.sh" "$program" "$build" "$build/screenshots"
}

# The licences of the program, of Qt and of the MinGW-w64 runtime, and the notice on Qt, in a
# folder of the program as the zip or the installer leaves it.
check_licences() {
    local folder=$1 missing=()
    for file in LICENSE.txt licenses/NOTICE.txt licenses/LGPL-3.txt licenses/GPL-3.txt \
        licenses/Qt-copyright.txt licenses/MinGW-w64-GCC-runtime-copyright.txt \
        licenses/MinGW-w64-winpthreads-copyright.txt; do
        [ -s "$folder/$file" ] || missing+=("$file")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "$folder lacks ${missing[*]}" >&2
        exit 1
    fi
    local source="qt6-base source package, version $qt_package_version"
    if ! grep -q "$source" "$folder/licenses/NOTICE.txt"; then
        echo "The notice in $folder does not name the Qt source this build uses" >&2
        exit 1
    fi
    echo "The licences and the notice are there"
}

# The zip from CPack, the installer from NSIS; both carry what `cmake --install` installs.
make_packages() {
    echo "== Packing"
    rm -rf "$build/stage" "$build"/orvel-sewers-*-windows-x64.zip "$build"/orvel-sewers-*-setup.exe
    (cd "$build" && cpack -G ZIP >/dev/null)
    cmake --install "$build" --prefix "$build/stage" --strip >/dev/null
    makensis -V2 "$build/packaging/windows/installer.nsi"
    ls -l "$build"/orvel-sewers-*-windows-x64.zip "$build"/orvel-sewers-*-setup.exe
}

# The installer as a player runs it, silently: it installs the program for the current user
# with a Start menu entry and an uninstaller that Windows lists, and the uninstaller takes it all
# away again.
check_installer() {
    echo "== The installer under Wine"
    local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvelSewers'
    local shortcut
    shortcut="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu"
    shortcut+="/Programs/Orvel Sewers.lnk"
    wine "$build"/orvel-sewers-*-setup.exe /S
    local folder
    folder=$(wine reg query "$key" /v InstallLocation | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    folder=$(winepath -u "$folder")
    if [ ! -f "$folder/orvel-sewers.exe" ] || [ ! -f "$shortcut" ]; then
        echo "The installer did not install the program and its Start menu entry" >&2
        exit 1
    fi
    echo "Installed into $(winepath -w "$folder"), with a Start menu entry and an uninstaller"
    check_licences "$folder"
    wine "$folder/uninstall.exe" /S
    wineserver --wait  # the uninstaller runs on from a copy of itself
    if [ -e "$folder" ] || [ -e "$shortcut" ] || wine reg query "$key" >/dev/null 2>&1; then
        echo "The uninstaller left the program behind" >&2
        exit 1
    fi
    echo "Uninstalled"
}

set_up_wine
build_program
run_tests
make_packages
look_at_program
check_installer
