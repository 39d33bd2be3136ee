#!/usr/bin/env bash
# Saves a screenshot of each window into docs/: the main window with a few hints drawn and both
# lookups answered, and the help window at its second page. The program runs on a virtual X
# display and is driven with the mouse and keyboard as a player would.
#
# Usage: tools/screenshots.sh [program]   (default: build/windows/orvel-sewers)
# Installs what it needs (xvfb, xdotool, imagemagick) when missing, like the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
    source "$root/tools/bootstrap.sh"
    install_missing_packages "${program_packages[@]}" xvfb xauth xdotool imagemagick
    if [ -z "${1:-}" ]; then
        configure_and_build "$root/build"
    fi
    program=$(realpath "${1:-$root/build/windows/orvel-sewers}")
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
        "${BASH_SOURCE[0]}" --on-display "$program"
fi
program=$2

settle() { sleep 0.5; }  # lets the program handle the input and repaint

# click WINDOW LEFT TOP WIDTH HEIGHT: clicks the middle of a control, placed in twips as in the
# window's layout table (15 twips to a pixel).
click() {
    xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click 1
}

# type_into WINDOW LEFT TOP WIDTH HEIGHT TEXT: clicks into a box and types over its text.
type_into() {
    click "$1" "$2" "$3" "$4" "$5"
    xdotool key ctrl+a type "$6"
}

"$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

main=$(xdotool search --sync --onlyvisible --name '^Orvel Sewers$' | head -n 1)
settle

# Four hints around a grate a little south of the entrance.
while read -r x y option_left option_top; do
    type_into "$main" 6600 360 495 285 "$x"                # txtX
    type_into "$main" 7200 360 495 285 "$y"                # txtY
    click "$main" "$option_left" "$option_top" 600 495     # the hinted direction
    click "$main" 6840 1680 975 495                        # Draw
    settle
done <<'HINTS'
100 170 7440 840
160 120 6720 840
110 110 6720 1200
130 165 7440 840
HINTS
type_into "$main" 240 6000 735 285 5    # Text4, the sewer level
click "$main" 240 6480 735 375          # Show
type_into "$main" 6720 6240 855 285 25  # Text1, the character's level
click "$main" 6360 6720 975 375         # Where?
settle
import -window "$main" "$root/docs/main-window.png"

click "$main" 840 1560 975 495  # Help!
help=$(xdotool search --sync --onlyvisible --name '^Help!$' | head -n 1)
settle
click "$help" 4920 6960 1215 495  # nex
settle
import -window "$help" "$root/docs/help-window.png"
echo "Saved docs/main-window.png and docs/help-window.png"
