#!/usr/bin/env bash
# The real window on a virtual display: take the knife, walk to the building
# site, save from the menu (Esc), end with Ctrl+Q; a new start offers
# "Pokračovat", which returns to the building site with the knife in the strip,
# and "Nahrát", whose list of slots loads the saved one.
# SHOTS=DIR keeps the screenshots. Skipped (77) without Xvfb or xdotool.
set -uo pipefail
game=$1
if [ "${2:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game" --on-display
fi
source "$(dirname "$0")/check.sh"
xgrab="$(dirname "$0")/../../scripts/xgrab"
shots=${SHOTS:-$work}
mkdir -p "$shots"
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
saves="$XDG_DATA_HOME/trovanka2/saves"

start() {
    "$game" --seed 3 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovanka 2$' | head -n 1)
    [ -n "$wid" ] || { echo "FAILED: no window appeared"; kill "$pid"; exit 1; }
    sleep 0.5
}
at() { xdotool mousemove --window "$wid" "$1" "$2" sleep 0.3 click 1 sleep 0.5; }
grab() { command -v python3 >/dev/null && python3 "$xgrab" "$shots/$1" 'Trovanka 2' || true; }
quit() {
    xdotool key --window "$wid" ctrl+q
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    wait "$pid"
}

start
check "without a saved game there is no Pokračovat" test ! -e "$saves/autosave.json"
at 716 16                                   # přeskoč intro
xdotool key --window "$wid" Return sleep 0.5  # the warning
at 368 460                                  # under the bed: the knife
at 700 480                                  # out of the flat
at 180 444                                  # to the building site
xdotool key --window "$wid" Escape sleep 0.5
grab menu.png
at 360 218                                  # Uložit
at 205 175                                  # the first slot
grab saved.png
quit
check "Ctrl+Q ends the game with 0" test $? -eq 0
check "the slot is written" test -s "$saves/slot1.json"
check "the autosave is written" test -s "$saves/autosave.json"
cp "$saves/autosave.json" "$work/first.json"

start
grab continue.png
at 604 16                                   # Pokračovat
grab continued.png
quit
place() { printf 'load %s\ndump\n' "$1" | "$game" --script - --saves "$2" | head -n 1; }
mkdir -p "$work/first" && cp "$work/first.json" "$work/first/first.json"
before=$(place first "$work/first")
after=$(place autosave "$saves")
check "the saved game was at the building site" grep -q '"nemocniceCLEAR"' <<<"$before"
check "the knife was in the strip" grep -q '"items":\["knife"\]' <<<"$before"
check "Pokračovat returned to the same place with the same strip" test "$before" = "$after"

# SIGTERM (a logout, a shutdown) saves the game as Ctrl+Q does.
start
at 604 16                                   # Pokračovat
at 92 472                                   # out of the building site, to the map
kill -TERM "$pid"
wait "$pid"
check "SIGTERM ends the game with 0" test $? -eq 0
check "and saves it on the map first" grep -q '"place": "Mapa města"' "$saves/autosave.json"

# With a slot saved, the start also offers "Nahrát", left of "Pokračovat": the
# list of slots over the start-up window, and the first slot straight into the game.
start
at 492 16                                   # Nahrát
grab load.png
at 205 175                                  # the first slot
quit
check "Nahrát loaded the slot at the building site" grep -q '"place": "Staveniště"' "$saves/autosave.json"
finish
