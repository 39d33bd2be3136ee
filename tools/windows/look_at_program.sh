#!/usr/bin/env bash
# Starts the Windows program under Wine with a window manager, checks its main window as a player
# meets it, and saves the screenshots that the program's own tool, built for Windows, takes, at
# 100 % and, into at-150/, at 150 %.
# tools/windows.sh runs it on a private X display (xvfb-run) with its Wine prefix:
#   look_at_program.sh PROGRAM BUILD_FOLDER SCREENSHOT_FOLDER
# The program gets no WINEPATH: as on a Windows machine with nothing installed, it finds its
# DLLs beside itself or not at all. The screenshot tool runs from the build with Qt's.
set -euo pipefail
program_file=$1
build=$2
screenshots=$3

# Runs the command every tenth of a second until it succeeds, for at most $1 seconds; fails when
# it never does.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Whether the window manager names its own window on the root window.
window_manager_is_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}

# Whether the window manager has taken the main window in among the windows it manages.
manages_window() {
    xprop -root _NET_CLIENT_LIST | grep -qw "$(printf '0x%x' "$window")"
}

# Whether the window manager names the main window as the active one. Until it has activated a
# first window it names none: the root window has no _NET_ACTIVE_WINDOW to read.
window_is_active() {
    [ "$(xdotool getactivewindow)" = "$window" ]
}

# Asks the window manager to activate the main window until it reports it active, at most five
# times: a window manager that has only just taken the window in may let a request pass
# unanswered, and one that has activated no window yet leaves the request nothing to read.
activate_window() {
    local attempt
    for attempt in 1 2 3 4 5; do
        xdotool windowactivate "$window" 2>/dev/null || true
        if wait_until 5 window_is_active; then
            return 0
        fi
        echo "The main window is not active after activation $attempt" >&2
    done
    return 1
}

openbox >/dev/null 2>&1 &
window_manager=$!
# The window manager is up once it names its window on the root window.
if ! wait_until 30 window_manager_is_up; then
    echo "The window manager did not start" >&2
    exit 1
fi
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
# What the window manager offers, and the keys, reach the window once it manages it.
if ! wait_until 30 manages_window; then
    echo "The window manager did not take the main window in" >&2
    exit 1
fi
# The window manager offers what the window's frame offers; the frame has no maximise button.
if xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
    echo "The main window can be maximised" >&2
    exit 1
fi
# Closed with Alt+F4, as a player closes it, the program ends. The keys go to the active window.
if ! activate_window; then
    echo "The main window could not be activated" >&2
    exit 1
fi
xdotool key alt+F4
if ! timeout 30 tail --pid="$program" -f /dev/null; then
    echo "The program did not end when its window was closed" >&2
    exit 1
fi

# Sets Wine's dpi, as winecfg's screen resolution does: 96 is 100 %, 144 is 150 %. Windows
# programs read it as they start.
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}

mkdir -p "$screenshots" "$screenshots/at-150"
wine "$build/tools/screenshots.exe" -platform windows "$(winepath -w "$screenshots")"
# Again at 150 %, where the program draws its map from the sharper picture; then back to 100 %,
# whether the tool succeeds or not, so that the prefix's later runs are at 100 % again.
set_dpi 144
status=0
wine "$build/tools/screenshots.exe" -platform windows "$(winepath -w "$screenshots/at-150")" ||
    status=$?
set_dpi 96
exit "$status"
