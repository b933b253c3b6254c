#!/usr/bin/env bash
# The real window on a bare virtual display (no window manager), in broken
# surroundings: a FIFO for the settings and one for the autosave, two games at
# once, a killed game's temporary files, F12 on a full disk or without a
# pictures folder, the pictures folder of user-dirs.dirs, fullscreen without a
# window manager, SIGTERM and SIGINT anywhere, a damaged font and a picture
# that fails during play. Skipped (status 77) where no virtual display can be
# started.
set -uo pipefail
game=$1
if [ "${2:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null ||
        { echo "no xvfb-run, xdotool or xwininfo"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$game" --on-display
fi
. "$(dirname "$0")/check.sh"
# Job control: the games started in the background take SIGINT as from a terminal.
set -m
export SDL_AUDIODRIVER=dummy
# As in the other window tests: the system libraries' leaks are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME=$work/home XDG_CONFIG_HOME=$work/config
unset XDG_PICTURES_DIR
mkdir -p "$HOME" "$XDG_CONFIG_HOME/trovanka2"
settings=$XDG_CONFIG_HOME/trovanka2/settings.ini

# Starts the game in the background ($pid) and waits for its window ($wid).
start() {
    "$game" --seed 3 "$@" 2>>"$work/err" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid --name '^Trovanka 2$' | head -n 1)
    [ -n "$wid" ]
}
key() { xdotool key --window "$wid" "$@"; sleep 0.4; }
# Runs COMMAND until it succeeds, for up to 10 s: a screenshot takes its time on a busy machine.
within10s() {
    for _ in $(seq 50); do "$@" && return; sleep 0.2; done
    return 1
}
# The window's size (and place) as the X server has it: "W x H" or "W x H at X,Y".
sizeIs() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    test "$WIDTH x $HEIGHT" = "$2" -o "$WIDTH x $HEIGHT at $X,$Y" = "$2"
}
screenshots() { test "$(ls "$1" | grep -c '^trovanka2-.*\.png$')" -eq "$2"; }
# Runs the game to its end, answering the error box it shows in the window
# mode as a player would (the box is short; the game's window is not).
playAnsweringErrorBox() {
    TROVANKA_REPLAY_SPEED=50 "$@" >/dev/null 2>"$work/err" &
    local game=$!
    for _ in $(seq 300); do
        kill -0 $game 2>/dev/null || break
        xwininfo -root -tree 2>/dev/null | grep '"Trovanka 2"' |
            sed -E 's/^ *(0x[0-9a-f]+) .* [0-9]+x([0-9]+)[-+][0-9]+[-+][0-9]+ .*/\1 \2/' |
            while read -r w height; do [ "$height" -lt 400 ] && xdotool key --window $((w)) Return; done
        sleep 0.2
    done
    kill -0 $game 2>/dev/null && kill -9 $game
    wait $game
}
skipIntro() { xdotool mousemove --window "$wid" 716 16 sleep 0.2 click 1 sleep 0.5; key Return; }

# A FIFO in place of the settings: the window opens all the same, with the defaults.
: >"$work/err"
mkfifo "$settings"
start
check "a FIFO for settings.ini does not block the start" test -n "$wid"
check "it is named in one warning" grep -q "cannot read $settings: it is not a regular file; using the default settings" "$work/err"
key ctrl+q
ended
check "Ctrl+Q ends that game with 0 ($status)" test "$status" = 0
check "the FIFO is left as it was" test -p "$settings"
rm "$settings"

# A FIFO in place of the last game: the window opens at once, and SIGTERM ends it.
saves=$HOME/.local/share/trovanka2/saves
mkdir -p "$saves"
mkfifo "$saves/autosave.json"
start
check "a FIFO for autosave.json does not block the start" test -n "$wid"
kill -TERM $pid
ended
check "SIGTERM ends that game with 0 ($status)" test "$status" = 0
check "the autosave's FIFO is left as it was" test -p "$saves/autosave.json"
rm "$saves/autosave.json"

# A killed game's temporary file goes at the next start; a running one's stays.
(exit 0) &
gone=$!
wait $gone
echo x >"$settings.tmp$gone"
echo x >"$settings.tmp$$"
start
check "the temporary file of a killed game is removed" test ! -e "$settings.tmp$gone"
check "one of a running process stays" test -e "$settings.tmp$$"
key ctrl+q
ended
rm -f "$settings.tmp$$"

# Two games at once: the first mutes, then the second goes fullscreen.
start && first=$pid firstWin=$wid
start && second=$pid secondWin=$wid
xdotool key --window "$firstWin" ctrl+m
check "the first game writes its mute" within10s grep -qx "muted=1" "$settings"
xdotool key --window "$secondWin" F11
check "the second game adds its own fullscreen" within10s grep -qx "fullscreen=1" "$settings"
check "and keeps the first one's mute" grep -qx "muted=1" "$settings"
# Fullscreen on a display without a window manager covers it, letterboxed.
check "fullscreen without a window manager fills the screen" within10s sizeIs "$secondWin" "1280 x 800 at 0,0"
# Apart enough that SDL does not take two synthetic F11 presses queued
# together (both stamped with time 0) for a held key's repeat.
sleep 1
xdotool key --window "$secondWin" F11
check "leaving it restores the window" within10s sizeIs "$secondWin" "800 x 600"
check "and the setting" within10s grep -qx "fullscreen=0" "$settings"
check "still muted" grep -qx "muted=1" "$settings"
for p in $first $second; do kill -TERM $p; done
pid=$first
ended
check "SIGTERM ends the first game with 0 ($status)" test "$status" = 0
pid=$second
ended
check "and the second ($status)" test "$status" = 0

# The remembered fullscreen starts the next game covering the screen.
printf '[window]\nfullscreen=1\n[sound]\nmuted=0\n' >"$settings"
start
sleep 0.5
check "a remembered fullscreen fills the screen at the start" within10s sizeIs "$wid" "1280 x 800 at 0,0"
key F11
check "and F11 brings the window back" within10s sizeIs "$wid" "800 x 600"
kill -INT $pid
ended
check "SIGINT ends an idle game with 0 ($status)" test "$status" = 0

# SIGTERM in the flat, in a message box (the warning) and during a replay.
start
skipIntro
kill -TERM $pid
ended
check "SIGTERM ends an idle game in the flat with 0 ($status)" test "$status" = 0
start
xdotool mousemove --window "$wid" 716 16 sleep 0.2 click 1 sleep 0.8
kill -TERM $pid
ended
check "SIGTERM ends the game in the warning's message box with 0 ($status)" test "$status" = 0
start --replay "$(dirname "$0")/../walkthroughs/official_ending.script"
sleep 3
kill -TERM $pid
ended
check "SIGTERM ends a replay with 0 ($status)" test "$status" = 0

# F12 writes into the pictures folder of user-dirs.dirs, as the desktop does.
mkdir -p "$HOME/Obrázky"
printf 'XDG_PICTURES_DIR="$HOME/Obrázky"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
: >"$work/err"
start
key F12
check "F12 writes into the folder of user-dirs.dirs" within10s screenshots "$HOME/Obrázky" 1
check "not into the home folder" test -z "$(ls "$HOME" | grep png)"
key ctrl+q
ended

# F12 on a full disk: said on standard error (and the notice), no file left.
disk=$work/disk
mkdir -p "$disk"
if mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
    trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
    head -c 1M /dev/zero >"$disk/filler" 2>/dev/null
    : >"$work/err"
    XDG_PICTURES_DIR=$disk start
    key F12
    check "F12 on a full disk says why" \
        within10s grep -q "trovanka2: cannot write $disk/trovanka2-.*\.png: No space left on device" "$work/err"
    check "and leaves no file" test "$(ls "$disk")" = filler
    key ctrl+q
    ended
    umount "$disk"
else
    echo "skipped: F12 on a full disk (mounting a tmpfs is not allowed here)"
fi

# F12 with nowhere to write: the reason, never an empty one.
: >"$work/err"
(unset HOME; XDG_PICTURES_DIR=pictures; export XDG_PICTURES_DIR; start; key F12; key ctrl+q; ended)
check "F12 without a pictures folder names the reason" \
    within10s grep -q "cannot write a screenshot: no folder for screenshots: XDG_PICTURES_DIR is not an absolute path and HOME is not set" "$work/err"

# A copy of the game to damage.
copy=$work/copy
src=$(dirname "$game")/data
mkdir -p "$copy/data"
cp "$game" "$copy/"
cp -r "$src/fonts" "$src/sounds" "$src/pictures" "$copy/data/"
copied=$copy/$(basename "$game")
printf 'click přeskoč\nok\nclick podpostelí\n' >"$work/skip.script"

# A damaged font first drawn in the warning box is named, not blamed on the replay.
printf 'not a font\n' >"$copy/data/fonts/LiberationSans-Bold.ttf"
playAnsweringErrorBox "$copied" --replay "$work/skip.script"
status=$?
check "a damaged font stops a replay with 1 (status $status)" test $status -eq 1
check "naming the font" grep -q "damaged file: $copy/data/fonts/LiberationSans-Bold.ttf" "$work/err"
check "not the replay's line" bash -c "! grep -q 'replay stopped' '$work/err'"
cp "$src/fonts/LiberationSans-Bold.ttf" "$copy/data/fonts/"

# A picture that passes the start-up check but cannot be decoded ends the
# game when it is first drawn, with the same message and status 1.
{ printf '\xff\xd8\xff'; head -c 3000 /dev/urandom | tr -d '\377'; printf '\xff\xd9'; } >"$copy/data/pictures/bytclear.jpg"
playAnsweringErrorBox "$copied" --replay "$work/skip.script"
status=$?
check "a picture that fails during play ends the game with 1 (status $status)" test $status -eq 1
check "naming the file" grep -qF "trovanka2: damaged file: $copy/data/pictures/bytclear.jpg (cannot be decoded)" "$work/err"
check "not the replay's line" bash -c "! grep -q 'replay stopped' '$work/err'"
finish
