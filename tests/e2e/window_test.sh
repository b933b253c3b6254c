#!/usr/bin/env bash
# The real window on a virtual display: a storm of random mouse and key
# events must not stop the game, and the "X" in the strip ends it with 0.
# Skipped (status 77) where no virtual display can be started.
set -uo pipefail
game=$1
seed=${2:-1}
if [ "${3:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game" "$seed" --on-display
fi

play() {
    export SDL_AUDIODRIVER=dummy
    # The game saves itself: into a folder of the test's own.
    XDG_DATA_HOME=$(mktemp -d)
    export XDG_DATA_HOME
    trap 'rm -rf "$XDG_DATA_HOME"' EXIT
    # In a sanitized build, memory errors and undefined behaviour still stop
    # the game, but leaks are not checked here: the window's system libraries
    # (the session bus, the GL driver) keep allocations to the very end that
    # the leak checker cannot even name. Our own code's leaks are checked by
    # every headless test.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    "$game" --seed 3 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovanka 2$' | head -n 1)
    [ -n "$wid" ] || { echo "FAILED: no window appeared"; kill "$pid" 2>/dev/null; return 1; }
    # Skip the intro ("přeskoč intro") and press OK on the warning.
    xdotool mousemove --window "$wid" 716 16 sleep 0.2 click 1 sleep 0.5 key --window "$wid" Return sleep 0.5
    RANDOM=$seed
    keys=(a 7 BackSpace Delete Return space Escape Left Home End ctrl+a ctrl+v Tab)
    for _ in $(seq 300); do
        # Below the strip's edge, so that a stray click never reaches the "X".
        x=$((RANDOM % 800)) y=$((100 + RANDOM % 500))
        case $((RANDOM % 6)) in
            0 | 1) xdotool mousemove --window "$wid" $x $y ;;
            2) xdotool mousemove --window "$wid" $x $y click 1 ;;
            3) xdotool mousemove --window "$wid" $x $y mousedown 1 \
                   mousemove --window "$wid" $((RANDOM % 800)) $((100 + RANDOM % 500)) mouseup 1 ;;
            4) xdotool key --window "$wid" "${keys[RANDOM % ${#keys[@]}]}" ;;
            5) xdotool type --window "$wid" "12č😀" ;;
        esac
        kill -0 "$pid" 2>/dev/null || { echo "FAILED: the game stopped during random play"; wait "$pid"; return 1; }
    done
    # Close a message box, walk home if the map is up (the word sits at the
    # bottom; elsewhere that spot is the narration line), then bring the
    # strip up over the scene's top edge and press its "X".
    xdotool key --window "$wid" Return sleep 0.2 mousemove --window "$wid" 396 532 click 1 sleep 0.3
    # Escape in the storm opens the menu, which covers the strip: when the X
    # cannot be reached, Esc goes back to the menu's first page (or opens
    # it) and its "Konec" ends the game after "Ano".
    for x in 700 600 400 200 50; do
        xdotool mousemove --window "$wid" 700 300 sleep 0.1 mousemove --window "$wid" $x 2 sleep 0.3 \
            mousemove --window "$wid" 784 18 sleep 0.2 click 1
        for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || break 2; sleep 0.1; done
        xdotool key --window "$wid" Escape sleep 0.3 mousemove --window "$wid" 400 426 sleep 0.2 click 1 sleep 0.3 \
            mousemove --window "$wid" 320 346 sleep 0.2 click 1
        for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || break 2; sleep 0.1; done
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAILED: neither the X nor the menu ended the game"
        kill "$pid"
        return 1
    fi
    wait "$pid"
    status=$?
    [ $status -eq 0 ] || { echo "FAILED: exit status $status"; return 1; }
    echo "ok: 300 random events, then the X (or the menu) ended the game with 0"
}
play
