#!/usr/bin/env bash
# The walkthroughs watched in the real window on a virtual display: --replay
# plays each ending to its last click, the pointer really travels, Esc stops
# the show, and a line that cannot be played is named. Skipped (status 77)
# where no virtual display can be started.
set -uo pipefail
game=$1
walkthroughs=$2
if [ "${3:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game" "$walkthroughs" --on-display
fi
. "$(dirname "$0")/check.sh"
export SDL_AUDIODRIVER=dummy
# In a sanitized build the window's system libraries (the session bus, the GL
# driver) keep allocations to the end that the leak checker cannot name;
# memory errors still stop the game, and our own leaks are checked headless.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Every ending, fast: the game must end by the script's last click.
for file in "$walkthroughs"/*.script; do
    name=$(basename "$file")
    TROVANKA_REPLAY_SPEED=50 timeout 300 "$game" --replay "$file" --seed 5 >"$work/out" 2>"$work/err"
    status=$?
    check "$name replayed to its end (status $status)" test $status -eq 0
    check "$name replayed without a complaint" test ! -s "$work/err"
done

# The pointer is seen travelling across the window.
TROVANKA_REPLAY_SPEED=3 "$game" --replay "$walkthroughs/death_at_the_site.script" --seed 5 >/dev/null 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovanka 2$' | head -n 1)
positions=""
for _ in $(seq 24); do
    sleep 0.5
    positions+="$(xdotool getmouselocation | cut -d' ' -f1-2);"
done
check "the pointer glides from place to place" test "$(tr ';' '\n' <<<"$positions" | sort -u | grep -c .)" -ge 3

# Esc ends the show and the game.
escape_ends() {  # WHAT: Esc in the window $wid ends the game $pid at once, with 0
    xdotool key --window "$wid" Escape
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    check "$1" bash -c "! kill -0 $pid 2>/dev/null"
    kill "$pid" 2>/dev/null
    wait "$pid"
    check "and the game with 0" test $? -eq 0
}
escape_ends "Esc ends the replay"

# A script from a pipe whose writer never writes: the window still answers,
# and Esc ends it.
mkfifo "$work/silent"
exec 4<>"$work/silent"  # the writer, holding the pipe open
"$game" --replay "$work/silent" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovanka 2$' | head -n 1)
sleep 1
escape_ends "a silent pipe does not freeze the window: Esc ends it"
exec 4>&-

# A line that cannot be played stops the game and names it.
printf 'click přeskoč\nok\nclick nowhere\n' >"$work/bad.script"
TROVANKA_REPLAY_SPEED=50 timeout 60 "$game" --replay "$work/bad.script" >/dev/null 2>"$work/err"
check "a bad line exits with 1" test $? -eq 1
check "and says which" grep -q 'replay stopped at line 3: no control named nowhere' "$work/err"

# A replay's `save` never writes into the player's own saves.
printf 'click přeskoč\nok\nsave mine\n' >"$work/save.script"
XDG_DATA_HOME=$work/data TROVANKA_REPLAY_SPEED=50 timeout 60 "$game" --replay "$work/save.script" >/dev/null 2>"$work/err"
check "a replay's save exits with 1" test $? -eq 1
check "and says why" grep -q 'replay stopped at line 3: .*--saves' "$work/err"
check "nothing is written into the player's saves" test ! -e "$work/data/trovanka2"
finish
