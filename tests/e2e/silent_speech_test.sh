#!/usr/bin/env bash
# Reading aloud with a speech service that takes the connection and never
# answers a word. The window goes on as if nothing were asked: it says on
# standard error (once) that reading aloud is off, still takes F12, and ends
# and saves on SIGTERM; the player's setting stays. Skipped (77) without
# Xvfb, xdotool or python3, or when the game was built without speech-dispatcher.
set -uo pipefail
game=$1
if [ "${2:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v python3 >/dev/null ||
        { echo "no xvfb-run, xdotool or python3"; exit 77; }
    libraries=$(ldd "$game")  # read whole: grep -q stopping early would fail the pipe
    grep -q libspeechd <<<"$libraries" || { echo "built without speech-dispatcher"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game" --on-display
fi
source "$(dirname "$0")/check.sh"
export SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_PICTURES_DIR="$work/pictures" LANGUAGE=cs
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$HOME" "$XDG_PICTURES_DIR" "$XDG_CONFIG_HOME/trovanka2"
settings=$XDG_CONFIG_HOME/trovanka2/settings.ini

# The stand-in: takes every connection, keeps it and never writes.
python3 - "$work/silent.sock" <<'PY' &
import socket, sys
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept()[0])
PY
service=$!
for _ in $(seq 50); do [ -S "$work/silent.sock" ] && break; sleep 0.1; done
export SPEECHD_ADDRESS="unix_socket:$work/silent.sock"

printf '[access]\nspeech=1\n' >"$settings"
"$game" --seed 3 2>"$work/err" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid --name '^Trovanka 2$' | head -n 1)
[ -n "$wid" ] || { echo "FAILED: no window appeared"; kill -9 $pid; kill $service; exit 1; }
sleep 0.5
key() { xdotool key --window "$wid" "$1"; sleep 0.4; }
# Runs COMMAND until it succeeds, for up to 30 s: a machine busy with other
# tests can be slow, while a window that waits on the service never gets there.
within30s() {
    for _ in $(seq 150); do "$@" && return; sleep 0.2; done
    return 1
}
# Into the flat by keys: each focus move and the narration go to the service.
for k in Down Up Up Return Return Down Down Up; do key $k; done
check "standard error says the service does not answer" \
    within30s grep -q "^trovanka2: speech-dispatcher has not answered for .*; reading aloud is off$" "$work/err"
key F12
check "the window still takes keys: F12 writes a screenshot" \
    within30s test -n "$(ls "$XDG_PICTURES_DIR" | grep '^trovanka2-.*\.png$')"
for k in Down Right Escape Escape; do key $k; done
kill -TERM $pid
ended
check "SIGTERM ends the game with 0 (status $status)" test "$status" = 0
check "and the game is saved" test -s "$XDG_DATA_HOME/trovanka2/saves/autosave.json"
check "the service's silence is told once" test "$(grep -c 'has not answered' "$work/err")" -eq 1
check "the player's setting stays" grep -qx 'speech=1' "$settings"
kill $service 2>/dev/null
wait $service 2>/dev/null
echo "standard error:"; cat "$work/err"
finish
