#!/usr/bin/env bash
# Makes the Debian package of a built tree in a scratch folder and checks it as a distributor
# would: lintian on the package, appstreamcli on its metainfo (with the desktop entry and icons
# it names) and desktop-file-validate on its desktop entry. Any error or warning fails.
#
# Usage: package_test.sh BUILD_FOLDER SCRATCH_FOLDER
set -euo pipefail
build=$1
scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
packages=("$scratch"/*.deb)
package=${packages[0]}
installed=$scratch/installed
dpkg-deb --extract "$package" "$installed"

failures=0
# check PATTERN COMMAND...: shows what a checker says; it fails on a non-zero exit or on any
# line of its output that matches PATTERN.
check() {
    local pattern=$1
    shift
    echo "== $*"
    local output status=0
    output=$("$@" 2>&1) || status=$?
    echo "$output"
    if [ "$status" -ne 0 ] || grep -Eq "$pattern" <<<"$output"; then
        echo "-- failed"
        failures=$((failures + 1))
    fi
}

check '^[EW]: ' lintian --display-info "$package"
check '^ *[EW]: ' appstreamcli validate-tree --no-net "$installed"
check ': (error|warning): ' desktop-file-validate "$installed"/usr/share/applications/*.desktop

[ "$failures" -eq 0 ]
