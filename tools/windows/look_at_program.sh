#!/usr/bin/env bash
# Starts the Windows program under Wine with a window manager, checks its main window as a player
# meets it, and saves the screenshots that the program's own tool, built for Windows, takes.
# tools/windows.sh runs it on a private X display (xvfb-run) with its Wine prefix:
#   look_at_program.sh PROGRAM BUILD_FOLDER SCREENSHOT_FOLDER
# The program gets no WINEPATH: as on a Windows machine with nothing installed, it finds its
# DLLs beside itself or not at all. The screenshot tool runs from the build with Qt's.
set -euo pipefail
program_file=$1
build=$2
screenshots=$3

openbox >/dev/null 2>&1 &
window_manager=$!
# The window manager is up once it names its window on the root window.
timeout 30 sh -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do
    sleep 0.1
done'
env -u WINEPATH wine "$program_file" &
program=$!
# Ends every Wine program of the prefix while the display is still there.
trap 'kill "$program" "$window_manager" 2>/dev/null; wineserver --kill || true' EXIT

window=$(timeout 120 xdotool search --sync --name '^Orvel Sewers$' | head -n 1) || true
if [ -z "$window" ]; then
    echo "No window titled \"Orvel Sewers\" appeared" >&2
    exit 1
fi
xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: /Main window: /p'
# The window manager offers what the window's frame offers; the frame has no maximise button.
if xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
    echo "The main window can be maximised" >&2
    exit 1
fi
# Closed with Alt+F4, as a player closes it, the program ends.
xdotool windowactivate --sync "$window" key alt+F4
if ! timeout 30 tail --pid="$program" -f /dev/null; then
    echo "The program did not end when its window was closed" >&2
    exit 1
fi

mkdir -p "$screenshots"
wine "$build/tools/screenshots.exe" -platform windows "$(winepath -w "$screenshots")"
