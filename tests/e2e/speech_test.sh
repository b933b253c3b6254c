#!/usr/bin/env bash
# Reading aloud in the real window, heard by a speech-dispatcher of the test's
# own: its only voice writes every text it is given into a file. With reading
# aloud on in the settings, the window is played by keys alone into the
# flat; the first scene's narration and the focused thing's name must reach
# the speech service. Skipped (77) without Xvfb, xdotool or speech-dispatcher,
# or when the game was built without it.
set -uo pipefail
game=$1
if [ "${2:-}" != --on-display ]; then
    command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
    command -v speech-dispatcher >/dev/null && command -v python3 >/dev/null || { echo "no speech-dispatcher or python3"; exit 77; }
    libraries=$(ldd "$game")  # read whole: grep -q stopping early would fail the pipe
    grep -q libspeechd <<<"$libraries" || { echo "built without speech-dispatcher"; exit 77; }
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$game" --on-display
fi
source "$(dirname "$0")/check.sh"
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" LANGUAGE=cs
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
heard="$work/heard.txt"
touch "$heard"

# The service: one generic voice that appends what it is to say to $heard,
# in UTF-8 for both languages.
mkdir -p "$work/speechd/modules" "$work/speechd/clients" "$work/log" "$XDG_CONFIG_HOME/trovanka2"
cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
AudioOutputMethod "libao"
AddModule "heard" "sd_generic" "heard.conf"
DefaultModule heard
LanguageDefaultModule "cs" "heard"
LanguageDefaultModule "en" "heard"
CONF
cat >"$work/speechd/modules/heard.conf" <<CONF
GenericExecuteSynth "echo \\'\$DATA\\' >> $heard"
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF
# No sound card is needed: libao's null driver takes the (empty) sound.
echo "default_driver=null" >"$work/.libao"
HOME="$work" speech-dispatcher -s -t 0 -c unix_socket -S "$work/speechd.sock" -C "$work/speechd" -L "$work/log" \
    -P "$work/speechd.pid" &
speechd=$!
for _ in $(seq 50); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

printf '[access]\nspeech=1\n' >"$XDG_CONFIG_HOME/trovanka2/settings.ini"
"$game" --seed 3 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovanka 2$' | head -n 1)
[ -n "$wid" ] || { echo "FAILED: no window appeared"; kill "$pid" "$speechd"; exit 1; }
sleep 0.5
key() { xdotool key --window "$wid" "$1" sleep 0.4; }
# By keys alone: the focus onto the start-up window, up onto "přeskoč intro",
# Return; Return answers the warning; in the flat the focus moves down.
keys=(Down Up Up Return Return Down)
for k in "${keys[@]}"; do key "$k"; done
# What must be heard: what the script mode reads aloud for the same keys.
expected=$(printf 'key F2\n%s\ndump\n' "$(printf 'key %s\n' "${keys[@]}")" | "$game" --script - --seed 3 |
    python3 -c 'import json, sys; print("\n".join(json.loads(sys.stdin.readline())["spoken"]))')
check "the script mode reads the first scene's narration" grep -q "Zvednul ses ze země" <<<"$expected"
# The service says a long text sentence by sentence, each on a line of its own.
heardIt() {
    for _ in $(seq 50); do
        tr -d '\n' <"$heard" | grep -qF "$1" && return 0
        sleep 0.2
    done
    return 1
}
while IFS= read -r line; do
    check "heard: $line" heardIt "$line"
done <<<"$expected"
xdotool key --window "$wid" ctrl+q
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"
kill "$speechd" 2>/dev/null
wait "$speechd" 2>/dev/null
echo "heard:"; cat "$heard"
finish
