#!/usr/bin/env bash
# The running window's icon is the program's: the walking legs the menu entry
# shows (ICON, the 64-pixel hicolor icon the package installs), whichever form
# is in front. Skipped (status 77) where no virtual display can be started.
# Usage: window_icon_test.sh GAME ICON
set -uo pipefail
game=$1 icon=$2
if [ "${3:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null ||
        { echo "no xvfb-run, xdotool or xprop"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$game" "$icon" --on-display
fi
here=$(dirname "$0")
. "$here/check.sh"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME"

# Starts the game in the background ($pid) and waits for its window ($wid).
start() {
    "$game" --seed 3 "$@" 2>>"$work/err" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid --name '^Trovanka 2$' | head -n 1)
    [ -n "$wid" ] && sleep 1
}
stop() {
    kill $pid 2>/dev/null
    ended
}

# The start-up form has a picture of its own; the icon is still the program's.
check "the window opens" start
check "the start-up window shows the program's icon" python3 "$here/window_icon.py" "$wid" "$icon"
stop
# The intro's form in front, reached by a replay from a pipe that stays open.
export TROVANKA_REPLAY_SPEED=4
mkfifo "$work/replay"
{ printf 'click přeskoč\n'; sleep 20; } >"$work/replay" &
check "the window opens with a replay" start --replay "$work/replay"
sleep 4
check "so does the window with the intro in front" python3 "$here/window_icon.py" "$wid" "$icon"
stop
finish
